// Asks for the cash flow, with or without totals by sub-heading.
#include "accounting/reports/report_panels.h"
#include "programs/accounting_reports.h"

namespace qev::own {

void wflucaj(Workstation& ws) {
    // Opens on today alone, as both ends are included in the period.
    ReportScope scope{ws.today(), ws.today()};
    auto& [from, to, from_branch, to_branch] = scope;
    Text by_sub_heading = "N";

    ParameterPanel panel{ws, {.id = "WFluCaj", .caption = "Flujo de Caja", .help_topic = 40339}};
    panel.field(from, "Período");
    panel.up_to(to);
    ask_branches(panel, scope);
    panel.check_box(by_sub_heading, "Totales por SubRubro");

    check_period(panel, scope);
    check_branches(panel, scope);

    panel.prints([&](Output output) {
        // The version with sub-headings is one program for both uses: pflucar takes a file and a
        // format as well as the output, and is called again for the export below. The plain
        // version has separate programs, rflucaj to print and peflucaj to export.
        if (by_sub_heading == "S") {
            pflucar(ws, from, to, from_branch, to_branch, "", "", output);
        } else {
            rflucaj(ws, from, to, from_branch, to_branch, output);
        }
    });
    panel.exports([&](const Text& file, const Text& format) {
        // Both exporters take the same arguments, so the check box decides which one is called and
        // nothing else changes.
        const auto& flow = by_sub_heading == "S" ? pflucar : peflucaj;
        flow(ws, from, to, from_branch, to_branch, file, format, Output::file);
    });
    panel.action(command::choose).tooltip("Seleccionar Sucursal");
    panel.run();
}

}  // namespace qev::own
