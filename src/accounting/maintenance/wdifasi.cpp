// Asks for the list of unbalanced entries.
#include "platform/core/mask.h"
#include "platform/screens/parameter_panel.h"
#include "programs/company.h"
#include "programs/journal_maintenance.h"
#include "schema/company.h"

namespace qev::own {

void wdifasi(Workstation& ws) {
    Date to = start_of_month(ws.today()) - 1, from = start_of_month(to);
    int from_branch = 1, to_branch = 999;
    Decimal tolerance;
    Output output = Output::screen;

    ParameterPanel panel{ws, {.id = "WDifAsi", .caption = "Diferencia en Asientos", .help_topic = 40291}};
    panel.period(from, to);
    panel.range(from_branch, to_branch, "Sucursal", &Sucu::sucucod, wselsucu);
    // At zero, every entry with a difference is listed.
    panel.field(tolerance, "Despreciar <", number_of_mask("99.99"));
    panel.check([&] { return !to.is_empty(); }, "Debe Indicarse Fecha Final");
    panel.check_order(from, to, "Error en el Período");

    // Unlike the other report panels, confirming repeats the output that was chosen last.
    const Handler list = panel.checked([&] { rdifasi(ws, from, to, from_branch, to_branch, tolerance, output); });
    // Builds the handler for one output. chosen is copied because the handler runs after this call
    // has ended; output is shared by reference, so the choice reaches list and stays for the next
    // confirm.
    const auto list_on = [&](Output chosen) {
        return [&, chosen] {
            output = chosen;
            list();
        };
    };
    // list is already wrapped by panel.checked, and both output commands call it too, so the
    // period is tested on all three paths.
    panel.on(command::confirm, list).hidden();
    panel.on(command::to_screen, list_on(Output::screen)).tooltip("Emitir por Pantalla");
    panel.on(command::to_printer, list_on(Output::printer)).tooltip("Emitir por Impresora");
    panel.run();
}

}  // namespace qev::own
