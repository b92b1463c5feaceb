// The cash flow with totals by sub-heading, printed or exported.
#include "suite/reports/cash_flow.h"

namespace qev::suite {

void pflucar(Workstation& ws, Date from, Date to, int from_branch, int to_branch, const Text& file, const Text& format,
             Output output) {
    list_cash_flow(ws, {from, to, from_branch, to_branch}, CashFlowTotals::by_sub_heading, {file, format, output});
}

}  // namespace qev::suite
