// Exports the cash flow.
#include "suite/reports/cash_flow.h"

namespace qev::suite {

// Runs the cash flow listing with overall totals, passing on the file and format; the output
// argument is ignored.
void peflucaj(Workstation& ws, Date from, Date to, int from_branch, int to_branch, const Text& file, const Text& format,
              Output) {
    list_cash_flow(ws, {from, to, from_branch, to_branch}, CashFlowTotals::overall, {file, format});
}

}  // namespace qev::suite
