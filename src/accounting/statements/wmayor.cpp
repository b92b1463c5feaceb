// Asks for a ledger, and chooses among the five reports and the export.
#include "accounting/reports/report_panels.h"
#include "programs/chart.h"
#include "programs/statements.h"
#include "schema/chart.h"

namespace qev::own {

void wmayor(Workstation& ws) {
    // The default range runs from the lowest to the highest code of four digits and two decimals,
    // leaving out zero.
    Decimal from_code = 0.01_d, to_code = 9999.99_d;
    // The period starts 30 days back, and the branches keep the defaults of `ReportScope`.
    ReportScope scope{ws.today() - 30, ws.today()};
    auto& [from, to, from_branch, to_branch] = scope;
    Text modality = "MN", detail = "N";

    ParameterPanel panel{ws, {.id = "WMayor", .caption = "Mayores", .help_topic = 40300}};
    panel.range(from_code, to_code, "Imputación", &Imputa::cod_imputa, wselimpu);
    panel.period(from, to);
    ask_branches(panel, scope, "Sucursales");
    panel.choice(modality, "Modalidad",
                 {{"MN", "Nacional"},
                  {"ME", "Extranjera"},
                  {"DO", "Dolares"},
                  {"ND", "Nacional y Dolares"},
                  {"ED", "Extranjera y Dolares"},
                  {"A", "Analítico"},
                  {"CO", "Con Obs. Compras "}});
    panel.check_box(detail, "Detalle de Comprobante");

    panel.check_order(from_code, to_code, "Verificar Rango de Imputaciones");
    check_period(panel, scope);
    check_branches(panel, scope);

    // "A" has a single report, which receives neither the modality nor the detail option. "ND" and
    // "ED" go to `rmayor` or `rmayord`, and the remaining modalities to `rmayou` or `rmayoud`. The
    // second of each pair is used when detail is asked for. For example, "ED" with detail runs
    // `rmayord`.
    panel.prints([&](Output output) {
        if (modality == "A") return rmayana(ws, from_code, to_code, from, to, from_branch, to_branch, output);
        // The conditional picks one of two functions and calls it, so both reports of a pair need
        // the same signature.
        const auto print = [&](const auto& plain, const auto& detailed) {
            (detail == "N" ? plain : detailed)(ws, from_code, to_code, from, to, modality, from_branch, to_branch,
                                               output);
        };
        if (modality == "ND" || modality == "ED") return print(rmayor, rmayord);
        print(rmayou, rmayoud);
    });
    // Modality and detail play no part in the export, which gets just the ranges and the file.
    panel.exports([&](const Text& file, const Text& format) {
        pexpmay(ws, from_code, to_code, from, to, from_branch, to_branch, file, format, Output::file);
    });
    panel.action(command::choose).tooltip("Seleccionar Imputación y Sucursal");
    panel.action(command::to_screen).tooltip("Desplegar por Pantalla");
    panel.run();
}

}  // namespace qev::own
