// Asks for a user-defined report: its code, which begins with "=", a period, branches and a currency.
#include "accounting/reports/report_panels.h"
#include "programs/chart.h"
#include "schema/chart.h"

namespace qev::own {

// Collects the parameters once for both the printed report and the exported file. The two
// callbacks hold the locals by reference, so they get the values as they are when they run.
void wcoreus(Workstation& ws) {
    Text code = "=";
    // The period ends by default on the last day of the previous month: on 15 March, 1 March less
    // a day is the last of February. That end meets the month-end check below.
    ReportScope scope{fiscal_year_start(ws.db), start_of_month(ws.today()) - 1};
    Text currency_kind = "N";
    Text with_closing = "N";

    ParameterPanel panel{ws, {.id = "WCoReUs", .caption = "Reportes Creados por Usuarios", .help_topic = 40287}};
    panel.field(code, "Reporte", &Subtot::subtot).capitals().prompt_from_zero(wselstot);
    panel.period(scope.from, scope.to);
    ask_branches(panel, scope);
    panel.choice(currency_kind, "Moneda", {{"N", "Nacional"}, {"E", "Extranjera"}, {"D", "Dólares"}});
    panel.check_box(with_closing, "Incluye Cierre");

    check_period(panel, scope);
    check_month_end(panel, scope, "Fecha Fin Período debe ser el último día del mes");
    // Tests just the first character, so the initial `=` passes by itself.
    panel.check([&] { return code.startsWith('='); }, "Verificar Reporte");
    check_branches(panel, scope);

    panel.prints([&](Output output) {
        rrepusua(ws, scope.from, scope.to, code, scope.from_branch, scope.to_branch, currency_kind, with_closing,
                 output);
    });
    panel.exports([&](const Text& file, const Text& format) {
        pexpreus(ws, scope.from, scope.to, code, scope.from_branch, scope.to_branch, currency_kind, with_closing, file,
                 format, Output::file);
    });
    panel.action(command::choose).tooltip("Seleccionar Reporte y Sucursal ->F4");
    panel.run();
}

}  // namespace qev::own
