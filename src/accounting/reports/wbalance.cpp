// Asks for the trial balance, in one currency or in national currency and dollars.
#include "accounting/reports/report_panels.h"
#include "programs/accounting_reports.h"

namespace qev::own {

void wbalance(Workstation& ws) {
    // The period offered ends on the last day of a month, as check_month_end demands further down.
    ReportScope scope = fiscal_year_so_far(ws);
    // These names refer to the members of `scope`, so what the user enters through them is also
    // what the checks read. They bind by position and must follow the order of the members of
    // ReportScope.
    auto& [from, to, from_branch, to_branch] = scope;
    Text currency_kind = "N", with_closing = "N";

    ParameterPanel panel{ws, {.id = "WBalance", .caption = "Balance General", .help_topic = 40284}};
    panel.period(from, to);
    ask_branches(panel, scope);
    panel.choice(currency_kind, "Moneda", {{"N", "Nacional"}, {"E", "Extranjera"}, {"D", "Dólares"}, {"G", "Global"}});
    panel.check_box(with_closing, "Incluye Cierre");

    check_period(panel, scope);
    // Balances are asked for by whole months, so 30 June is accepted as the end and 15 June is
    // refused.
    check_month_end(panel, scope, "Verificar Período");
    check_branches(panel, scope);

    panel.prints([&](Output output) {
        // "G" needs two rows for each account and has a printout of its own, which is not told the
        // kind because it is fixed there. The other three share rbalavar.
        if (currency_kind == "G") {
            rbalance(ws, from, to, from_branch, to_branch, with_closing, output);
        } else {
            rbalavar(ws, from, to, from_branch, to_branch, with_closing, currency_kind, output);
        }
    });
    // Makes the same split as printing. A new currency kind has to be handled in both places.
    panel.exports([&](const Text& file, const Text& format) {
        if (currency_kind == "G") {
            pbalanc(ws, from, to, from_branch, to_branch, with_closing, file, format, Output::file);
        } else {
            pbalava(ws, from, to, from_branch, to_branch, with_closing, currency_kind, file, format, Output::file);
        }
    });
    panel.action(command::to_screen).tooltip("Desplegar por Pantalla");
    panel.action(command::choose).tooltip("Seleccionar Sucursal");
    panel.run();
}

}  // namespace qev::own
