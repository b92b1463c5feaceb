// Asks for the balance sheet, the income statement, or both.
#include "accounting/reports/report_panels.h"
#include "accounting/statements/balance_matrix.h"
#include "programs/statements.h"

namespace qev::own {

void wessiyre(Workstation& ws) {
    ReportScope scope = fiscal_year_so_far(ws);
    auto& [from, to, from_branch, to_branch] = scope;
    Text currency = "N", with_closing = "N", statement = "A";
    KeptMatrix kept;

    ParameterPanel panel{ws, {.id = "WEsSiyRe", .caption = "Estados  de Situación", .help_topic = 40293}};
    panel.period(from, to);
    ask_branches(panel, scope);
    panel.choice(currency, "Moneda",
                 {{"N", "Nacional"}, {"E", "Extranjera"}, {"D", "Convertida"}, {"G", "Nacional y Convertida"}});
    panel.check_box(with_closing, "Incluye Cierre");
    panel.choice(
        statement, "Emisión",
        {{"P", "Situación Patrimonial"}, {"R", "Estado de Resultados"}, {"A", "Estado de Situación y Resultados"}});

    // The matrix is renewed only for a period and branches in order, ending on the last day of a
    // month: 30 June will do, 29 June will not. For other input it stays as it was, and the checks
    // registered below give the message.
    panel.check([&] {
        if (from <= to && to == end_of_month(to) && from_branch <= to_branch) kept.renew(ws, scope, with_closing);
        require(!kept.overflowed(), "Cancela Programa mas de 998 Rubros en Plan de Cuentas");
    });
    check_period(panel, scope);
    check_month_end(panel, scope, "Fecha Fin Período debe ser el último día del mes");
    check_branches(panel, scope);

    // Serves printing and exporting alike. Printing passes an empty file and format, and `output`
    // tells the two uses apart.
    const auto both = [&](const Text& file, const Text& format, Output output) {
        pexpesr(ws, from, to, from_branch, to_branch, currency, kept.matrix, kept.headings, file, format, output);
    };
    // "A" goes through `both`, "P" to `resr1` and "R" to `resr2`; those two must keep the same
    // signature, since one call serves either.
    panel.prints([&](Output output) {
        if (statement == "A") return both("", "", output);
        (statement == "P" ? resr1 : resr2)(ws, from, to, currency, from_branch, to_branch, output, kept.matrix,
                                           kept.headings);
    });
    // The export goes through `both` whatever was chosen under "Emisión".
    panel.exports([&](const Text& file, const Text& format) { both(file, format, Output::file); });
    panel.action(command::choose).tooltip("Seleccionar Sucursal");
    panel.run();
}

}  // namespace qev::own
