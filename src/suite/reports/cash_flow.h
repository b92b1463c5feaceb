// The cash flow: the debits and credits of the cash journal by posting code, in national currency.
#pragma once

#include "accounting/reports/report_scope.h"
#include "platform/exporting/destination.h"

namespace qev {

enum class CashFlowTotals { overall, by_sub_heading };

void list_cash_flow(Workstation& ws, const ReportScope& scope, CashFlowTotals totals, const Destination& destination);

}  // namespace qev
