// Asks for the daily cash sheet.
#include "accounting/reports/report_panels.h"
#include "programs/accounting_reports.h"
#include "programs/currencies.h"
#include "programs/users.h"
#include "schema/currencies.h"
#include "schema/users.h"

namespace qev::own {

void wplacaj(Workstation& ws) {
    // A cash sheet covers a day, so the period starts and ends today. The user can still widen it.
    ReportScope scope{ws.today(), ws.today()};
    auto& [from, to, from_branch, to_branch] = scope;
    // These bounds are the widest the panel offers at first, 1 to 99 and 1 to 999. Left alone,
    // they place no narrower limit on currencies or cashiers within those numbers.
    int from_currency = 1, to_currency = 99, from_cashier = 1, to_cashier = 999;
    // The letters do not mean the same in each answer. In `print_format`, "S" is one column and
    // "I" two, while in the other two "S" is a yes.
    Text with_detail = "S", print_format = "I", with_cash_lines = "S";

    ParameterPanel panel{ws, {.id = "WPlaCaj", .caption = "Planilla Diaria de Caja", .help_topic = 40338}};
    panel.period(from, to);
    ask_branches(panel, scope);
    panel.range(from_currency, to_currency, "Moneda", &Moneda::cod_moneda, wselmone);
    panel.range(from_cashier, to_cashier, "Cajeros", &Usuari::usuacod, wselusua);
    panel.choice(with_detail, "Detalle Documemtos", {{"S", "Detalle y Totales"}, {"N", "Sólo Totales"}});
    panel.choice(print_format, "Formato de Emisión", {{"S", "Una Columna"}, {"I", "Dos Columnas"}});
    panel.check_box(with_cash_lines, "Incluye Renglones de Caja");
    // Belongs to the check box before it: `with_cash_lines` is passed to the export and not to the
    // printed sheets.
    panel.note("(Sólo Exportación)").same_line();

    check_period(panel, scope);
    check_branches(panel, scope);
    panel.check_order(from_currency, to_currency, "Verificar Rango de Monedas");
    panel.check_order(from_cashier, to_cashier, "Verificar Rango de Cajeros");

    panel.prints([&](Output output) {
        // Both layouts take the same arguments, so one call serves either. Anything other than "S"
        // prints in two columns.
        const auto& sheet = print_format == "S" ? rplacaj : riplacaj;
        sheet(ws, from, to, from_branch, to_branch, from_currency, to_currency, from_cashier, to_cashier, with_detail,
              output);
    });
    panel.exports([&](const Text& file, const Text& format) {
        // Passes the same four ranges as printing, in the same order. `with_detail` and
        // `print_format` are left out, so those two choices shape the printed sheet alone.
        pexpcaj(ws, from, to, from_branch, to_branch, from_currency, to_currency, from_cashier, to_cashier,
                with_cash_lines, file, format, Output::file);
    });
    panel.action(command::confirm).hidden(false);
    panel.action(command::choose).tooltip("Seleccionar Sucursal, Moneda y Usuario");
    panel.run();
}

}  // namespace qev::own
