// Works out the balance matrix.
#include <algorithm>

#include "accounting/chart/headings.h"
#include "accounting/reports/account_balances.h"
#include "accounting/statements/balance_matrix.h"
#include "platform/tables/database.h"

namespace qev::own {
namespace {

// A level whose digits are zero has the code of the one above, and must not get the amounts twice.
void roll_up(BalanceMatrix& matrix, int heading, const Amounts& balances) {
    std::optional<int> above;
    for (const HeadingLevel level : heading_levels) {
        const int code = ancestor_at(heading, level);
        // The exchange stores this level's code and compares the former one in a single step. The
        // first level meets an empty value, so it is never skipped.
        if (std::exchange(above, code) == code) continue;
        // The binary search relies on the rows being in heading order. A code that the chart lacks
        // is passed over, while the other levels still get the amount.
        const auto row = std::ranges::lower_bound(matrix.rows, code, {}, &BalanceMatrix::Row::heading);
        if (row != matrix.rows.end() && row->heading == code) row->balances += balances;
    }
}

}  // namespace

void pessiyr(Workstation& ws, Date from, Date to, int from_branch, int to_branch, BalanceMatrix& matrix, int& headings,
             const Text& with_closing) {
    matrix = {};
    headings = 0;
    for (const Rubros& heading : ws.db.walk(rubros)) {
        matrix.rows.push_back({heading.cod_rubro});
        // Stops before any balance is added, so the rows stay at zero. A chart of exactly 999
        // headings already counts as too big.
        if (++headings == BalanceMatrix::overflow) return;
    }
    const ReportScope scope{from, to, from_branch, to_branch};
    for (const AccountBalance& account : account_balances(ws.db, scope, closing_entries(with_closing))) {
        roll_up(
            matrix, account.cod_rubro,
            {account.national.period.balance(), account.foreign.period.balance(), account.dollars.period.balance()});
    }
}

}  // namespace qev::own
