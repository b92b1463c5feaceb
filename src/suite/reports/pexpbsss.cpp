// Exports the balance by branch, sector and section.
#include "platform/exporting/export.h"
#include "suite/reports/line_sums.h"
#include "suite/reports/report_columns.h"

namespace qev::suite {

// Sums the accounting lines that fall within the date, branch, sector and section ranges, and
// writes a row for each sum through an export sheet. The columns are declared first, in the order
// they take in the file, and the run comes last.
void pexpbsss(Workstation& ws, Date from, Date to, int from_branch, int to_branch, int from_sector, int to_sector,
              int from_section, int to_section, const Text& currency_kind, const Text& file, const Text& format,
              Output) {
    Export<LineSum> sheet{ws, {file, format}};
    sheet.column("Sucursal", &LineSum::branch, number(3));
    sheet.column("Sector", &LineSum::sector, number(3));
    sheet.column("Seccion", &LineSum::section, number(3));
    account_columns(sheet, Captions::exported);
    turnover_columns(sheet, Captions::exported);
    // Exactly "D" asks for dollars; other text, blank included, does not.
    sheet.run(sum_lines(ws.db, {.scope = {from, to, from_branch, to_branch},
                                .sectors = {from_sector, to_sector},
                                .sections = {from_section, to_section},
                                .in_dollars = currency_kind == "D"}));
}

}  // namespace qev::suite
