// What the two exports of the analytic balance share: a column for each level, and the closing row of the result.
#pragma once

#include "accounting/statements/analytic_balance.h"
#include "platform/exporting/export.h"

namespace qev {

struct AnalyticExportRow : AnalyticRow {
    // Only the row of the result has it: the posting code of that account, or 0.
    std::optional<Decimal> result_account;
};

using AnalyticExport = Export<AnalyticExportRow>;

// A heading has zero under the levels that are not its own. The result counts as a chapter, and leaves them empty.
void add_level_column(AnalyticExport& sheet, const Text& caption, HeadingLevel level, BalanceCurrency currency);

// The rows and, when the result of the year is not zero in all of `currencies`, one more for it.
void export_analytic_balance(Workstation& ws, AnalyticExport& sheet, const std::vector<HeadingBalance>& balances,
                             const Text& balance_kind, const std::vector<BalanceCurrency>& currencies);

}  // namespace qev
