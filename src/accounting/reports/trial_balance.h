// The figures of the trial balances, printed or exported.
#pragma once

#include "accounting/reports/account_balances.h"

namespace qev {

struct TrialBalanceLine {
    Decimal cod_imputa{};
    Text nom_rubro{};
    int chapter{};
    AccountFigures figures{};  // in the currency asked for
    AccountFigures dollars{};
};

using TrialBalance = std::vector<TrialBalanceLine>;

// The posting codes that moved, in order. The currency kind is "E" for each account's own currency, "D" for dollars,
// and "G" for national currency and dollars together; any other is national currency.
TrialBalance trial_balance(Database& db, const ReportScope& scope, ClosingEntries closing, const Text& currency_kind);

// One amount of a line, as the source of a column.
struct TrialFigure {
    enum Side { debits, credits, balance };

    AccountFigures TrialBalanceLine::*currency;
    Turnover AccountFigures::*span;
    Side side;

    Decimal operator()(const TrialBalanceLine& line) const;
};

}  // namespace qev
