/*
 * Turns account balances into the lines of a trial balance and reads single amounts back out of
 * them. One currency is chosen by a member pointer before the loop and copied into each line, with
 * the dollars always beside it. TrialFigure later follows pointers of the same kind, so printed
 * bands and exported columns get their amounts in one way.
 */
#include "accounting/reports/trial_balance.h"

#include "schema/chart.h"

namespace qev {

TrialBalance trial_balance(Database& db, const ReportScope& scope, ClosingEntries closing, const Text& currency_kind) {
    // "N" and "G" both end at national currency. What sets "G" apart is the test in the loop.
    const auto currency = currency_kind == "E"   ? &AccountBalance::foreign
                          : currency_kind == "D" ? &AccountBalance::dollars
                                                 : &AccountBalance::national;
    TrialBalance lines;
    for (const AccountBalance& account : account_balances(db, scope, closing)) {
        const AccountFigures& figures = account.*currency;
        // An account that moved in dollars but not in national currency is kept for "G" and left
        // out for "N".
        if (figures.moved || (currency_kind == "G" && account.dollars.moved)) {
            lines.push_back(
                {account.cod_imputa, account.nom_rubro, chapter_of(account.cod_rubro), figures, account.dollars});
        }
    }
    return lines;
}

Decimal TrialFigure::operator()(const TrialBalanceLine& line) const {
    // Goes first to the currency, then to the span: `dollars` and `month` lead to
    // `line.dollars.month`.
    const Turnover& turnover = line.*currency.*span;
    return side == debits ? turnover.debits : side == credits ? turnover.credits : turnover.balance();
}

}  // namespace qev
