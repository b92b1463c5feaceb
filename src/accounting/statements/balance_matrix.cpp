/*
 * Pairs the rows of a matrix with the chart as it stands, and spares a panel from working out the
 * same matrix twice.
 */
#include "accounting/statements/balance_matrix.h"

#include <ranges>

#include "accounting/chart/headings.h"
#include "programs/statements.h"

namespace qev {

std::vector<HeadingBalance> heading_balances(Database& db, const BalanceMatrix& matrix, int headings) {
    const std::map<int, Rubros> chart = load_headings(db);
    std::vector<HeadingBalance> named;
    for (const BalanceMatrix::Row& row : matrix.rows | std::views::take(headings)) {
        if (chart.contains(row.heading)) named.push_back({chart.at(row.heading), row.balances});
    }
    return named;
}

void KeptMatrix::renew(Workstation& ws, const ReportScope& scope, const Text& with_closing) {
    const std::pair asked{scope, with_closing};
    if (kept_for_ == asked) return;
    // Forgotten before the work starts: if pessiyr throws, a half-filled matrix does not pass for
    // the one asked for.
    kept_for_.reset();
    pessiyr(ws, scope.from, scope.to, scope.from_branch, scope.to_branch, matrix, headings, with_closing);
    kept_for_ = asked;
}

}  // namespace qev
