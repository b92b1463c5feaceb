// Prints the balance sheet.
#include "accounting/statements/statement_layouts.h"
#include "programs/printing.h"

namespace qev::own {

void resr1(Workstation& ws, Date from, Date to, const Text& currency_kind, int from_branch, int to_branch,
           Output output, const BalanceMatrix& matrix, int headings) {
    // The report must outlive the printing and is finished only after it. The columns made from
    // currency_kind carry the flags that is_shown tests when a statement is built.
    Report report{ws, {"Estado Situación Patrimonial", output}};
    print_balance_sheet(report, heading_balances(ws.db, matrix, headings), StatementColumns{currency_kind},
                        period_text(ws, from, to), from_branch, to_branch);
    report.finish();
}

}  // namespace qev::own
