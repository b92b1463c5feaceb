// The list of work schedules, which leads to their form and prints one of them or all.
#include "platform/printing/launcher.h"
#include "platform/screens/list_panel.h"
#include "programs/work_catalogs.h"
#include "schema/work_catalogs.h"

namespace qev::own {
namespace {

// Prints the current schedule alone. `command::print` is left for the printing of them all, so the
// two need separate commands.
constexpr Command one_schedule{.name = "Reporte", .picture = "reportes.bmp", .rank = 41};

}  // namespace

void wtrahora(Workstation& ws) {
    ListPanel<Horari> panel{ws,
                            {.id = "WTrahora",
                             .caption = "Trabajar con Horarios",
                             .help_topic = 40173,
                             .header = Header::login,
                             .qev_as_a_word = true}};
    panel.filter_by_code_and_name(horari, &Horari::cod_horari, &Horari::deshorario);
    panel.option_column(" Op ");
    panel.column(&Horari::cod_horari, " Código ").mask("999999");
    panel.column(&Horari::deshorario, " Detalle ").capitals();

    const auto edit = [&] { thorari(ws, panel.current().cod_horari); };
    const auto print_one = [&] {
        // The code is taken before the user is asked for the output, so what prints is the
        // schedule that was current when the command was given.
        const int schedule = panel.current().cod_horari;
        // An empty answer means that no output was chosen, and nothing is printed.
        if (const auto output = ask_output(ws, "Horarios")) rphorari(ws, schedule, *output);
    };
    panel.option('1', edit);
    panel.option('2', print_one);
    panel.unknown_option_says("Verificar Opción");

    // Code 0 opens the form without an existing schedule. Adding and editing reload the list
    // because the form can change its rows; the two printing commands ask for no reload.
    panel.on(command::add, [&] { thorari(ws, 0); }).tooltip("Ingresar Horarios").then(Reload::from_top);
    panel.on(command::edit, edit).tooltip("1=Editar Horarios").then(Reload::from_top);
    panel.on(one_schedule, print_one).tooltip("Reporte");
    // Ignores the current row: `rhorario` asks its own question about the printer and walks the
    // whole table.
    panel.on(command::print, [&] { rhorario(ws); }).tooltip("Emite Horarios");
    panel.run();
}

}  // namespace qev::own
