// Asks for the balance by branch, sector and section.
#include "accounting/reports/report_panels.h"
#include "programs/accounting_reports.h"
#include "programs/premises.h"
#include "schema/premises.h"

namespace qev::own {

void wbalsss(Workstation& ws) {
    // Both ends are included, so the period offered covers 31 days: on 31 May it runs from 1 to 31
    // May.
    ReportScope scope{ws.today() - 30, ws.today()};
    auto& [from, to, from_branch, to_branch] = scope;
    // Sectors and sections start at 0, while branches start at 1, so records numbered 0 are inside
    // the ranges first offered.
    int from_sector = 0, to_sector = 999, from_section = 0, to_section = 999;
    Text currency_kind = "N", with_heading_totals = "S";

    ParameterPanel panel{ws, {.id = "WBalSSS", .caption = "Balance x Suc./ Sect./Secc.", .help_topic = 40393}};
    panel.period(from, to);
    ask_branches(panel, scope, "Sucursales");
    panel.range(from_sector, to_sector, "Sectores", &Sector::cod_sector, wselsect);
    panel.range(from_section, to_section, "Secciones", &Seccio::cod_seccio, wselsecc);
    // Offers no "E" or "G", unlike the panel of the trial balance.
    panel.choice(currency_kind, "Moneda", {{"N", "Nacional"}, {"D", "Dólares"}});
    panel.check_box(with_heading_totals, " Totales por Rubros");

    // The checks are added in the order of the fields: period, branches, sectors, sections. The
    // first two replace or keep the shared messages, and the last two are written out because
    // report_panels has no helper for them.
    check_period(panel, scope, "Debe Indicarse un Período");
    check_branches(panel, scope);
    panel.check_order(from_sector, to_sector, "Verificar Rango de Sectores");
    panel.check_order(from_section, to_section, "Verificar Rango de Secciones");

    panel.prints([&](Output output) {
        // Six ints follow the dates, in pairs of first and last. A swapped pair would still
        // compile and would simply select other records.
        rbalsss(ws, from, to, from_branch, to_branch, from_sector, to_sector, from_section, to_section, currency_kind,
                with_heading_totals, output);
    });
    panel.exports([&](const Text& file, const Text& format) {
        // The heading totals are not passed on here: the check box affects the printed report
        // alone.
        pexpbsss(ws, from, to, from_branch, to_branch, from_sector, to_sector, from_section, to_section, currency_kind,
                 file, format, Output::file);
    });
    panel.action(command::confirm).hidden(false);
    panel.action(command::choose).tooltip("Seleccionar Sucursal, Sector y Sección");
    panel.run();
}

}  // namespace qev::own
