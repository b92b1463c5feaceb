// The daily cash sheet in two columns.
#include "suite/reports/cash_sheet.h"

namespace qev::suite {

// Gathers the ranges into the selection that the cash sheet takes, and prints it in the two-column
// layout to the given output.
void riplacaj(Workstation& ws, Date from, Date to, int from_branch, int to_branch, int from_currency, int to_currency,
              int from_cashier, int to_cashier, const Text& with_detail, Output output) {
    // The detail flag is on for exactly "S".
    const CashSelection selection{{from, to, from_branch, to_branch},
                                  {from_currency, to_currency},
                                  {from_cashier, to_cashier},
                                  with_detail == "S"};
    print_cash_sheet(ws, selection, CashColumns::two, output);
}

}  // namespace qev::suite
