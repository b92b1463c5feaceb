// The wizard that gives whoever holds one option the right on up to three others.
#include <array>

#include "platform/screens/screen.h"
#include "platform/tables/database.h"
#include "programs/menus.h"
#include "schema/menus.h"

namespace qev::own {
namespace {

// Ranks 3 and 4 place these two after exit and help, which move_to_foot gives ranks 1 and 2 in the
// same bar.
constexpr Command back{.name = "Anterior", .picture = "back.bmp", .bar = Bar::bottom, .rank = 3};
constexpr Command forward{.name = "Siguiente", .picture = "next.bmp", .bar = Bar::bottom, .rank = 4};
// Pages count from 0, so the three page() calls in wpropaga make 2 the last. Adding a page means
// raising this number.
constexpr int last_page = 2;

// The pair that identifies an option: its number means something only within its menu.
struct OptionKey {
    int menu = 0;
    int option = 0;
};

// The fields write straight into key, so the caller's OptionKey has to outlive the wizard. It is
// used once for the source and once for each target.
void add_option_fields(Screen& wizard, OptionKey& key) {
    Workstation& ws = wizard.workstation();
    wizard.field(key.menu, "", &Opcion::menucod).tooltip("Menú").prompt_from_zero(wselmenu);
    wizard.field(key.option, "", &Opcion::menuopt).same_line().tooltip("Opción").prompt([&] {
        // The option is cleared before the prompt opens, so that a number chosen under another
        // menu is not carried into the selection.
        key.option = 0;
        wselmopt(ws, key.menu, key.option);
    });
    // Looks the name up from both numbers each time it is drawn; a pair that matches no option
    // shows blank.
    wizard.display("", text(30), [&] { return ws.db.find_or_blank(opcion, key.menu, key.option).menuoptnom; })
        .same_line();
}

void move_to_foot(Action& button, int rank, const Text& tooltip) {
    button.command.bar = Bar::bottom;
    button.command.rank = rank;
    button.tooltip(tooltip);
}

bool confirms_leaving(Screen& wizard) {
    return wizard.workstation().ui.show_message_box({.text = "¿Está seguro de cancelar el asistente?",
                                                     .title = wizard.context().title,
                                                     .icon = MessageBox::Icon::question,
                                                     .buttons = {Answer::yes, Answer::no},
                                                     .default_answer = Answer::yes}) == Answer::yes;
}

}  // namespace

// Collects one source option and three targets over three pages, then hands them to ppropaga.
// Targets that were not filled in go along as 0 and 0. The locals are bound to the fields and
// lambdas, and stay alive because run() is called within this function.
void wpropaga(Workstation& ws) {
    OptionKey source;
    std::array<OptionKey, 3> targets;
    Text ok = "N";  // the go-ahead, and then the result

    Screen wizard{
        ws, {.id = "WPropaga", .caption = "Propagador de Permisos", .help_topic = 40440, .header = Header::login}};
    wizard.page();
    wizard.note("1.  Para los Usuarios que tengan permiso en la Opción").heading();
    add_option_fields(wizard, source);
    wizard.page();
    wizard.note("2.  Otorgar Permisos en las Siguientes Opciones").heading();
    for (OptionKey& target : targets) add_option_fields(wizard, target);
    wizard.page();
    wizard.note("3.  Finalizar Asistente").heading();
    wizard.field(ok, "Propagar", text(1)).yes_or_no();

    // Page changes go through here so that the back button stays disabled on page 0 and enabled on
    // the others.
    const auto turn_to = [&](int page) {
        wizard.show_page(page);
        wizard.action(back).disabled(page == 0);
    };
    const auto step_back = [&] {
        ok = "S";
        turn_to(std::max(0, wizard.shown_page() - 1));
    };
    const auto step_forward = [&] {
        // Before the last page this button only turns the page: from 0 to 1, then from 1 to 2. On
        // page 2 it does the work.
        if (wizard.shown_page() < last_page) return turn_to(wizard.shown_page() + 1);
        if (ok != "S") return;
        const auto& [first, second, third] = targets;
        // The four menus go first and the four options after them, both in the order source,
        // first, second, third. ok goes in as "S" and is read again afterwards as the outcome.
        ppropaga(ws, source.menu, first.menu, second.menu, third.menu, source.option, first.option, second.option,
                 third.option, ok);
        require(ok == "S", "Se Encontraron Problemas");
        ws.ui.show_error_box("Propagación Exitosa");
        // Withdraws the go-ahead before returning to the first page, so the next propagation has
        // to be confirmed again. The options chosen stay in the fields.
        ok = "N";
        turn_to(0);
    };

    wizard.without_menu();
    move_to_foot(wizard.action(command::exit), 1, "Salir del asistente");
    move_to_foot(wizard.action(command::help), 2, "Ayuda sobre este diálogo");
    wizard.on(back, step_back).tooltip("Página anterior").disabled();
    wizard.on(forward, step_forward).tooltip("Página siguiente");
    wizard.on(command::choose, [&] { wizard.run_prompt(); }).hidden();
    // Closing asks for confirmation only while ok is "N"; with another value the wizard closes at
    // once.
    wizard.may_close_if([&] { return ok != "N" || confirms_leaving(wizard); });
    wizard.run();
}

}  // namespace qev::own
