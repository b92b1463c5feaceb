// Prints the income statement.
#include "accounting/statements/statement_layouts.h"
#include "programs/printing.h"

namespace qev::own {

void resr2(Workstation& ws, Date from, Date to, const Text& currency_kind, int from_branch, int to_branch,
           Output output, const BalanceMatrix& matrix, int headings) {
    // Takes the same balances and columns as the balance sheet in resr1; only the title and the
    // print function differ, so a change in parameters usually concerns both.
    Report report{ws, {"Estado de Resultados", output}};
    print_income_statement(report, heading_balances(ws.db, matrix, headings), StatementColumns{currency_kind},
                           period_text(ws, from, to), from_branch, to_branch);
    report.finish();
}

}  // namespace qev::own
