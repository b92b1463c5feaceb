/*
 * Narrows the headings to those of one balance kind with a non-zero amount in a wanted currency,
 * and tags each with its level and the result so far. Rows keep the order of the input, on which
 * the running result depends.
 */
#include "accounting/statements/analytic_balance.h"

#include <algorithm>

namespace qev {
namespace {

bool is_of_kind(int heading, const Text& balance_kind) {
    const bool of_balance_sheet = chapter_of(heading) <= last_balance_sheet_chapter;
    return balance_kind == "G" || balance_kind == (of_balance_sheet ? "P" : "R");
}

}  // namespace

std::vector<BalanceCurrency> currencies_of_kind(const Text& currency_kind) {
    if (currency_kind == "N") return {&Amounts::national};
    if (currency_kind == "D") return {&Amounts::dollars};
    return {};
}

std::vector<AnalyticRow> analytic_balance(const std::vector<HeadingBalance>& balances, const Text& balance_kind,
                                          const std::vector<BalanceCurrency>& currencies) {
    std::vector<AnalyticRow> rows;
    Amounts result;
    for (const HeadingBalance& row : balances) {
        if (!is_of_kind(row.cod_rubro, balance_kind) || !has_amount(row.balances, currencies)) continue;
        const HeadingLevel level = level_of(row.cod_rubro);
        // A chapter's balance already holds the amounts of the headings under it, so adding other
        // levels would count them twice. The sum comes before the push, so a chapter's own row
        // includes it.
        if (level == HeadingLevel::chapter && balance_kind == "P") result += row.balances;
        rows.push_back({row, level, result});
    }
    return rows;
}

bool has_amount(const Amounts& balances, const std::vector<BalanceCurrency>& currencies) {
    return std::ranges::any_of(currencies, [&](BalanceCurrency currency) { return !(balances.*currency).is_zero(); });
}

}  // namespace qev
