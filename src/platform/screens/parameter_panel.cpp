/*
 * Takes parameters in fields and runs work on them once the pending fields are valid and the
 * checks between fields hold. Running, printing, exporting and asking all go through checked, so
 * no output skips those tests. The work starts from an action, or from next, which treats moving
 * on from the last field as a confirmation. start chooses its key hints from the fields and
 * outputs declared by then.
 */
#include "platform/screens/parameter_panel.h"

#include <algorithm>

#include "platform/core/services.h"

namespace qev {

ParameterPanel::ParameterPanel(Workstation& ws, ScreenOptions options) : Screen{ws, std::move(options)} {
    action(command::reload).hidden();
    add_idle_moves();
}

Field& ParameterPanel::period(Date& from, Date& to, Text label) {
    Field& start = field(from, std::move(label)).tooltip("Fecha Inicial");
    up_to(to).tooltip("Fecha Final");
    return start;
}

void ParameterPanel::check(std::function<bool()> holds, Text message) {
    check([holds = std::move(holds), message = std::move(message)] { require(holds(), message); });
}

// The slots are read when the check runs, not when it is declared. Equal ends pass, so a period of
// a single day is accepted.
void ParameterPanel::check_order(Slot from, Slot to, Text message) {
    check([from, to] { return from.get() <= to.get(); }, std::move(message));
}

Handler ParameterPanel::checked(Handler work) {
    return [this, work = std::move(work)] {
        validate_pending_fields();
        // checks_ is read at each run, so a check declared after runs or prints still applies. The
        // first that throws stops the rest and the work.
        for (const Handler& check : checks_) check();
        work();
    };
}

void ParameterPanel::runs(Handler work) {
    on(command::confirm, checked(std::move(work)));
    action(command::exit).tooltip("Cerrar");
    action(command::help).tooltip("Ayuda");
}

void ParameterPanel::prints(std::function<void(Output)> report) {
    prints_ = true;
    const Handler preview = checked([report] { report(Output::screen); });
    // Hidden but still needed: next performs confirm after the last field, and that gives the
    // preview.
    on(command::confirm, preview).hidden();
    on(command::to_screen, preview).tooltip("Emitir por Pantalla");
    on(command::to_printer, checked([report] { report(Output::printer); })).tooltip("Emitir por Impresora");
}

void ParameterPanel::exports(std::function<void(const Text& file, const Text& format)> to) {
    const Handler to_file = [this, to] {
        wexpxls(ws_, export_file_, export_format_);
        // A file name still blank after the call above means that nothing is exported.
        if (!is_blank(export_file_)) to(export_file_, export_format_);
    };
    on(command::to_file, checked(to_file)).tooltip("Exportar a Archivo");
    on(command::to_spreadsheet, checked([to] { to("", "MSE"); })).tooltip("Enviar a Excel");
}

bool ParameterPanel::ask() {
    bool confirmed = false;
    // The handler refers to the local `confirmed`, so it serves only during the run() below, and
    // each call sets it anew. Leaving in any other way returns false.
    on(command::confirm, checked([&] {
           confirmed = true;
           close();
       }));
    run();
    return confirmed;
}

void ParameterPanel::start() {
    const bool prompts = std::ranges::any_of(fields_, &Field::has_prompt);
    if (prompts) on(command::choose, [this] { run_prompt(); });
    // The outputs but the preview have no key of their own, so the keyboard's way to them is spelt out.
    if (prints_) {
        keys({moving_keys(), "Mayús+Tab: los botones"});
        keys(prompts ? QStringList{"Alt+A: Acciones", "F4: busca", "Esc: sale"}
                     : QStringList{"Alt+A: Acciones", "Esc: sale"});
    }
    Screen::start();
}

// Enter adds a line to a memo and moves on from any other field, as Tab does from every one; past the last comes the
// preview.
Text ParameterPanel::moving_keys() const {
    const auto is_memo = [](const Field* field) { return field->form().editor == Field::Editor::memo; };
    // A single ordinary field gives "Enter o Tab: Pantalla", and a single memo gives "Enter: línea
    // nueva; Tab: Pantalla".
    const Text onwards = fields_.size() == 1 ? Text{"Pantalla"} : Text{"campo siguiente; tras el último: Pantalla"};
    if (std::ranges::none_of(fields_, is_memo)) return "Enter o Tab: " + onwards;
    const bool only_memos = std::ranges::all_of(fields_, is_memo);
    return (only_memos ? Text{"Enter: línea nueva"} : Text{"Enter: campo siguiente, o línea nueva en un texto"}) +
           "; Tab: " + onwards;
}

void ParameterPanel::next() {
    const Control* const left = focus();
    Screen::next();
    // The last field was left if the cursor's field had the focus and moving on either kept it
    // there or reached an action.
    const bool left_last_field = left == cursor_field() && (focus() == left || dynamic_cast<Action*>(focus()));
    if (!left_last_field) return;
    // Whatever comes of the run, the user starts again from the top.
    ws_.ui.show_status_message({});
    // The base start only places the focus; this class's own would add its key hints again.
    Screen::start();
    perform(action(command::confirm));
}

}  // namespace qev
