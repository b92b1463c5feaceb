// Asks for the analytic balance.
#include "accounting/reports/report_panels.h"
#include "accounting/statements/balance_matrix.h"
#include "programs/statements.h"

namespace qev::own {

void wbalana(Workstation& ws) {
    ReportScope scope = fiscal_year_so_far(ws);
    // These are references into `scope`. The panel writes through them, so the checks that take
    // `scope` and the reports that take the separate values work on the same input.
    auto& [from, to, from_branch, to_branch] = scope;
    Text currency = "N", kind = "P", with_closing = "N";
    // Declared before the panel because its handlers refer to the matrix until `run` returns.
    KeptMatrix kept;

    ParameterPanel panel{ws, {.id = "WBalAna", .caption = "Emisión Balance Analítico", .help_topic = 40283}};
    panel.period(from, to);
    ask_branches(panel, scope);
    panel.choice(currency, "Moneda", {{"N", "Nacional"}, {"D", "Dólares"}, {"C", "Todas (Solo Exporta)"}});
    panel.choice(kind, "Balance",
                 {{"P", "Activo  Pasivo y Patrimonio "}, {"R", "Perdidas y Ganancias"}, {"G", "Global"}});
    panel.check_box(with_closing, "Incluye Cierre");

    // The reports below read the matrix and headings that this check renews from the scope and the
    // closing option. On overflow the panel is closed before the refusal, so the user is not left
    // in it to try again.
    panel.check([&] {
        kept.renew(ws, scope, with_closing);
        if (!kept.overflowed()) return;
        panel.close();
        refuse("Cancela Programa más de 998 Rubros en Plan de Cuentas");
    });
    check_period(panel, scope);
    check_month_end(panel, scope, "Fecha Fin Período debe ser el último día del mes");
    check_branches(panel, scope);
    panel.check([&] { return currency == "N" || currency == "D" || currency == "C"; }, "Verificar Moneda");
    panel.check([&] { return kind == "P" || kind == "R" || kind == "G"; }, "Verificar Tipo de Balance");

    panel.prints([&](Output output) {
        rbalana(ws, from, to, from_branch, to_branch, kept.matrix, kept.headings, currency, kind, output);
    });
    // "C" has an export of its own, which takes no currency; "N" and "D" share the other one and
    // pass it on.
    panel.exports([&](const Text& file, const Text& format) {
        if (currency == "C")
            pexbala3(ws, from, to, from_branch, to_branch, kept.matrix, kept.headings, kind, file, format,
                     Output::file);
        else
            pexbala(ws, from, to, from_branch, to_branch, kept.matrix, kept.headings, currency, kind, file, format,
                    Output::file);
    });
    panel.action(command::choose).tooltip("Seleccionar Sucursal");
    panel.run();
}

}  // namespace qev::own
