// The figures of the analytic balance: the headings that have a balance, at every level, with their own sign.
#pragma once

#include "accounting/chart/headings.h"
#include "accounting/statements/balance_matrix.h"

namespace qev {

using BalanceCurrency = Decimal Amounts::*;

// "N" is national currency and "D" dollars. Any other kind names none.
std::vector<BalanceCurrency> currencies_of_kind(const Text& currency_kind);

struct AnalyticRow : HeadingBalance {
    HeadingLevel level = HeadingLevel::chapter;
    // Under "P", the sum of the chapters up to this row: at the last row, the result of the year, positive for a
    // profit.
    Amounts result;
};

// The headings of the balance kind ("P" the balance sheet, "R" the results, "G" all) that have a balance in any of
// `currencies`.
std::vector<AnalyticRow> analytic_balance(const std::vector<HeadingBalance>& balances, const Text& balance_kind,
                                          const std::vector<BalanceCurrency>& currencies);

bool has_amount(const Amounts& balances, const std::vector<BalanceCurrency>& currencies);

}  // namespace qev
