// How the balance sheet and the income statement go on paper.
#pragma once

#include "accounting/statements/statement.h"
#include "platform/printing/report.h"

namespace qev {

// Each starts a page of `report`, under its own header.
void print_balance_sheet(Report& report, const std::vector<HeadingBalance>& balances, StatementColumns columns,
                         const Text& period, int from_branch, int to_branch);
void print_income_statement(Report& report, const std::vector<HeadingBalance>& balances, StatementColumns columns,
                            const Text& period, int from_branch, int to_branch);

}  // namespace qev
