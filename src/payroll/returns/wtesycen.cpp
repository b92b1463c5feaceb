// The statistics-and-census codes, and the way to their form, their report and the employees' census data.
#include "platform/printing/launcher.h"
#include "platform/screens/list_panel.h"
#include "programs/returns.h"
#include "schema/returns.h"

namespace qev::own {

// Sets up the list and its commands, then stays in run until the panel closes; the handlers
// capture locals by reference, which holds because they only run meanwhile.
void wtesycen(Workstation& ws, int& /*unused*/) {
    ListPanel<Esce> panel{
        ws,
        {.id = "WTEsyCen", .caption = "Trabajar con Estad. y Censos", .help_topic = 40167, .header = Header::login}};
    panel.filter_by_code_and_name(esce, &Esce::codeyc, &Esce::deseyc, "Código >=", "Detalle ::");
    panel.option_column();
    panel.column(&Esce::codeyc, " Código ").mask("999");
    panel.column(&Esce::deseyc, " Detalle ").capitals();

    // An empty list passes 0, which adds a code.
    const auto edit = [&] {
        // A copy of the code is passed, so the row on display is not touched by what tesycen does
        // with its argument.
        int code = panel.current().codeyc;
        tesycen(ws, code);
    };
    // Option 1 typed beside a row and the edit command share one handler, so both open the same
    // form.
    panel.option('1', edit);
    panel.unknown_option_says("Verificar Opción");
    panel
        .on(command::add,
            [&] {
                int none = 0;
                tesycen(ws, none);
            })
        .tooltip("Ingresar Códigos de Estadistica y Censos -> F6")
        .then(Reload::keeping_row);
    panel.on(command::edit, edit).tooltip("1=Editar Estadistica y Censos").then(Reload::keeping_row);
    panel.action(command::confirm).tooltip("Confirmar");
    panel.keeping_row_reads_only_to_it();
    // The report lists every code, whatever the filters.
    panel
        .on(command::print,
            [&] {
                // Without an output chosen, the result is empty and no report is made.
                if (auto output = ask_output(ws, "Estadisticas y Censos")) resycen(ws, *output);
            })
        .tooltip("Reporte de Estadistica y Censo -> F3");
    panel
        .on({.name = "Personal", .picture = "Personal.bmp", .key = "F7", .rank = 41},
            [&] {
                // The list of employees ignores this argument; it is there only to match the
                // signature. On return this list is read again from the top, while adding or
                // editing a code keeps the row.
                int none = 0;
                wtesycpe(ws, none);
            })
        .tooltip("Trabajar con Personal Estadistica y Censos")
        .then(Reload::from_top);
    panel.run();
}

}  // namespace qev::own
