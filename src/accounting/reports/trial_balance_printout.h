// The printed trial balances: a run of posting codes of one chapter, its total, and a new page.
#pragma once

#include <array>

#include "accounting/reports/trial_balance.h"
#include "platform/printing/report.h"

namespace qev {

using TrialBand = Band<TrialBalanceLine>;

// Where the debits, the credits and the balance stand: first the month's, then the period's.
using TrialColumns = std::array<layout::Place, 6>;

// `band`, with a row of the six amounts of one currency at the height `top`.
TrialBand with_amounts(TrialBand band, AccountFigures TrialBalanceLine::*currency, const TrialColumns& columns,
                       int top);

// Without `total`, a chapter ends with the new page alone.
void print_by_chapter(Report& report, const TrialBalance& lines, const TrialBand& detail, const TrialBand* total);

}  // namespace qev
