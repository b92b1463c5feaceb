// The applicants, under four filters, and from each one every file kept on him: his data, family, studies, former
// jobs, comments, his sheet and his deletion.
#include "platform/screens/list_panel.h"
#include "programs/applicants.h"
#include "programs/employees.h"
#include "programs/printing.h"
#include "programs/work_catalogs.h"
#include "schema/applicants.h"
#include "schema/work_catalogs.h"

namespace qev::own {
namespace {

// Ranks 1 to 5 order these commands on the bottom bar. Their names and pictures are set here; what
// they run is bound in wtrapaco.
constexpr Command studies{.name = "Estudios", .picture = "Estudios.bmp", .bar = Bar::bottom, .rank = 1};
constexpr Command former_jobs{.name = "Antecedentes", .picture = "Antecede.bmp", .bar = Bar::bottom, .rank = 2};
constexpr Command family{.name = "Familia", .picture = "Familia.bmp", .bar = Bar::bottom, .rank = 3};
constexpr Command comments{.name = "Comentarios", .picture = "Observas.bmp", .bar = Bar::bottom, .rank = 4};
constexpr Command search{.name = "Buscar", .picture = "Buscar.bmp", .key = "F12", .bar = Bar::bottom, .rank = 5};

// Lives in the panel as one variable. The filter fields, the row source and the studies search all
// work on this same object, so a change made by one is seen by the others.
struct Filters {
    int lowest_card{};
    Text name;
    Date presented_from;
    int lowest_position{};
};

// The row source registered here runs after this function has returned, so it keeps references to
// the database and the filters; both must outlive the panel's run.
void filter_applicants(ListPanel<Pacont>& panel, Database& db, Filters& filter) {
    panel.field(filter.lowest_card, "Cedula >=", &Pacont::pacnrci).mask("9,999,999");
    panel.field(filter.name, "Nombre  ::", text(15)).capitals().same_line();
    panel.field(filter.presented_from, "Fecha   >=").mask("99/99/99").same_line();
    panel.field(filter.lowest_position, "Cargo  >=", &Pacont::cod_cargo)
        .mask("99,999")
        .prompt_from_zero(wselcarg)
        .same_line();
    // Each part of the name by itself, as stored; an applicant with no position, or a negative one, is never listed.
    panel.rows([&db, &filter] {
        auto applicants = db.walk(pacont)
                              .where(&Pacont::pacnrci, Is::at_least, filter.lowest_card)
                              .where(&Pacont::cod_cargo, Is::at_least, filter.lowest_position);
        // With no date given the condition is left out, so pacfeen plays no part in the choice.
        if (!filter.presented_from.is_empty())
            applicants = applicants.where(&Pacont::pacfeen, Is::at_least, filter.presented_from);
        // One part has to contain the whole text: ANA finds an applicant with ANA in pacpnom, but
        // ANA MARIA does not find one stored as ANA in pacpnom and MARIA in pacsnom.
        return applicants.where_any({&Pacont::pacpnom, &Pacont::pacsnom, &Pacont::pacpape, &Pacont::pacseap},
                                    Is::containing, filter.name);
    });
}

void show_applicants(ListPanel<Pacont>& panel, Database& db) {
    panel.column(&Pacont::pacnrci, " Cedula ").mask("9,999,999");
    panel.column(" Nombre ", text(50), applicant_name).capitals().help(panel.options().help_topic);
    panel.column(&Pacont::pacfeen, " Presentación ").mask("99/99/9999");
    // The description is looked up from the row's position code; the last column shows the code
    // itself, also when the catalog has no such position.
    panel
        .column(" Cargo ", type_of(&Cargos::des_cargo),
                [&db](const Pacont& applicant) { return db.find_or_blank(cargos, applicant.cod_cargo).des_cargo; })
        .capitals()
        .help(50152);
    panel.column(&Pacont::cod_cargo, " Código ").mask("99,999");
}

}  // namespace

void wtrapaco(Workstation& ws) {
    ListPanel<Pacont> panel{
        ws, {.id = "WTraPaCo", .caption = "Trabajar con Aspirantes", .help_topic = 40180, .header = Header::login}};
    panel.without_menu();
    Filters& filter = panel.variable<Filters>();
    filter_applicants(panel, ws.db, filter);
    panel.option_column();
    show_applicants(panel, ws.db);

    // Both read the current row when called, not when the panel is built, so a handler made once
    // serves whichever applicant is selected later.
    const auto card = [&] { return panel.current().pacnrci; };
    const auto name = [&] { return applicant_name(panel.current()); };
    // Turns a program that takes a card into a handler. The program is kept by reference, so it
    // must be an object that outlives the panel and not a temporary.
    const auto of_card = [&](const Program<void(int)>& program) -> Handler {
        return [&ws, &program, card] { program(ws, card()); };
    };
    const auto of_applicant = [&](const Program<void(int, const Text&)>& program) -> Handler {
        return [&ws, &program, card, name] { program(ws, card(), name()); };
    };
    // Puts a check in front of a handler: without a card above 0 the work is not started. The
    // commands on an existing applicant go through it; adding and searching do not, as they need
    // no selected row.
    const auto with_applicant = [&](Handler work) -> Handler {
        return [card, work] {
            require(card() > 0, "Debe seleccionar un aspirante");
            work();
        };
    };
    const Handler print_sheet = [&] {
        // Starts blank, so a sheet is printed only if wmedio fills in a medium. PRN goes to the
        // printer and whatever else it fills in goes to the screen.
        Text medium = "   ";
        wmedio(ws, "Ficha Aspirante", "N", medium);
        require(!is_blank(medium), "Debe Seleccionar Medio de Emisión");
        raspira(ws, card(), medium == "PRN" ? Output::printer : Output::screen);
    };
    // Whatever the search does, it starts from the identity card alone.
    const Handler search_studies = [&] {
        filter.name.clear();
        filter.presented_from = Date{};
        filter.lowest_position = 0;
        // A failure of wpcbusca is handled inside attempt, so the command still ends normally and
        // the list reloads with the cleared filters.
        attempt(ws.ui, [&] { wpcbusca(ws, filter.lowest_card); });
    };

    // These characters are repeated in the tooltips of the matching commands below, such as 4 for
    // studies and C for comments, so a change here has to be made there too.
    panel.option('1', of_card(tpacont));
    panel.option('2', of_applicant(wverpaco));
    panel.option('3', of_applicant(tnufain));
    panel.option('4', of_applicant(testcur));
    panel.option('5', of_applicant(tantlab));
    panel.option('6', of_card(peliasp));
    panel.option('9', print_sheet);
    panel.option('C', of_applicant(tppatco));
    panel.unknown_option_says("Opción Desconocida");

    // Card 0 is passed in place of the current row's, so adding does not depend on a selected
    // applicant.
    panel.on(command::add, [&] { tpacont(ws, 0); }).tooltip("Ingresar Postulantes").then(Reload::from_top);
    panel.on(command::remove, with_applicant(of_card(peliasp))).tooltip("6=Elimina Aspirantes");
    panel.on(command::edit, with_applicant(of_card(tpacont)))
        .tooltip("1=Editar Aspirantes a Ocupar Cargos")
        .then(Reload::keeping_row);
    panel.on(command::view, with_applicant(of_applicant(wverpaco))).tooltip("Ver Información (2)");
    // The prompt set up in this panel is wselcarg, on the position filter.
    panel.on(command::choose, [&] { panel.run_prompt(); }).tooltip("Elegir Cargos");
    panel.action(command::confirm).tooltip("Confirmar");
    panel.action(command::exit).tooltip("Vuelve al Dialogo Anterior");
    panel.action(command::reload).tooltip("Refrescar Pantalla");
    panel.on(command::print, with_applicant(print_sheet)).tooltip("9=Emite Ficha de Aspirante").key("");
    panel.action(command::help).tooltip("Ayuda sobre este Dialogo");
    // The wrappers nest: the card is checked first, then testcur gets the card and name read at
    // that moment.
    panel.on(studies, with_applicant(of_applicant(testcur))).tooltip("4=Estudios Cursados de Aspirantes");
    panel.on(former_jobs, with_applicant(of_applicant(tantlab))).tooltip("5=Antecedentes Laborales de Aspirantes");
    panel.on(family, with_applicant(of_applicant(tnufain))).tooltip("3=Datos del Núcleo Familiar del Aspirante");
    panel.on(comments, with_applicant(of_applicant(tppatco))).tooltip("C=Comentarios para Aspirantes a Cargos");
    // The search changes the filters, so the rows are read again from the top and not from the row
    // selected before.
    panel.on(search, search_studies).tooltip("Buscar Estudios - F12").then(Reload::from_top);
    panel.run();
}

}  // namespace qev::own
