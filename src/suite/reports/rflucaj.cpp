// The cash flow.
#include "suite/reports/cash_flow.h"

namespace qev::suite {

// Runs the cash flow listing with overall totals, sent to the output that the caller chose.
void rflucaj(Workstation& ws, Date from, Date to, int from_branch, int to_branch, Output output) {
    list_cash_flow(ws, {from, to, from_branch, to_branch}, CashFlowTotals::overall, output);
}

}  // namespace qev::suite
