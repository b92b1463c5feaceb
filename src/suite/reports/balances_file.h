// The text file of balances for the sector model: a line for each account heading, in national currency.
#pragma once

#include "platform/core/workstation.h"
#include "suite/reports/line_sums.h"

namespace qev {

struct BalancesFile {
    Text name;  // as typed: "A:\QEV.TXT"
    Text separator;
    bool in_hundredths;
    std::vector<int LineSum::*> split_by;  // the codes that follow the heading's
};

// Of every branch. Refuses a period that ends before it begins, which would leave an empty file.
ReportScope whole_months(int from_month, int from_year, int to_month, int to_year);

void write_balances_file(Workstation& ws, const ReportScope& scope, ClosingEntries closing, const BalancesFile& file);

}  // namespace qev
