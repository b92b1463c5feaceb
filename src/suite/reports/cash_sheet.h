// The daily cash sheet: the lines of the cash journal by day and currency, each in its account's own currency.
#pragma once

#include "platform/exporting/destination.h"
#include "suite/reports/line_sums.h"

namespace qev {

// The branch is that of each line, and the cashier is the entry's user.
struct CashSelection {
    ReportScope scope;
    CodeRange currencies;
    CodeRange cashiers;
    bool line_by_line;  // else one row for each posting code of a day
};

// In one column a credit is negative.
enum class CashColumns { one, two };

void print_cash_sheet(Workstation& ws, const CashSelection& selection, CashColumns columns, Output output);
void export_cash_sheet(Workstation& ws, const CashSelection& selection, const Destination& destination);

}  // namespace qev
