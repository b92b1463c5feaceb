// The list of job positions, which leads to their form, their tasks and their listing.
#include "platform/screens/list_panel.h"
#include "programs/work_catalogs.h"
#include "schema/work_catalogs.h"

namespace qev::own {
namespace {

// A command of this list alone, beside the shared ones in `command::`. It runs the same action as
// option 2.
constexpr Command tasks{.name = "Tareas", .picture = "tareas.bmp", .rank = 41};

}  // namespace

void wtracar(Workstation& ws) {
    ListPanel<Cargos> panel{ws,
                            {.id = "WTracar",
                             .caption = "Trabajar con Cargos",
                             .help_topic = 40171,
                             .header = Header::login,
                             .qev_as_a_word = true}};
    panel.filter_by_code_and_name(cargos, &Cargos::cod_cargo, &Cargos::des_cargo);
    panel.option_column();
    panel.column(&Cargos::cod_cargo, " Código ").mask("99,999");
    panel.column(&Cargos::des_cargo, " Nombre ").capitals();

    // Both actions ask for the current row when they run, not when they are set up. That lets one
    // lambda serve the option typed in a row and the button alike.
    const auto edit = [&] { tcargos(ws, panel.current().cod_cargo); };
    const auto show_tasks = [&] { tcartar(ws, panel.current().cod_cargo); };
    panel.option('1', edit);
    panel.option('2', show_tasks);
    panel.unknown_option_says("Verificar Opción");

    // Code 0 opens the form with no row chosen, where editing passes the current row's code. The
    // list is read again from the top afterwards, since the form may have added or changed
    // positions.
    panel.on(command::add, [&] { tcargos(ws, 0); }).tooltip("Ingresar Datos").then(Reload::from_top);
    panel.on(command::edit, edit).tooltip("Editar").then(Reload::from_top);
    panel.on(tasks, show_tasks).tooltip("2 = Tareas").then(Reload::from_top);
    // Passes 0 and not the current code, so the listing does not depend on the row selected. It
    // asks for no reload.
    panel.on(command::print, [&] { wlcargos(ws, 0); }).tooltip("Emite Reportes").picture("reportes.bmp");
    panel.action(command::confirm).tooltip("Modifica el Item Seleccionado");
    panel.action(command::exit).tooltip("Vuelve al Dialogo Anterior");
    panel.action(command::help).tooltip("Ayuda sobre este Dialogo");
    // Comes last, once the panel is complete. The actions refer to `ws` and `panel` by reference,
    // and both are alive while it runs.
    panel.run();
}

}  // namespace qev::own
