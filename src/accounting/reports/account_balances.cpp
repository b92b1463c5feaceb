/*
 * Builds one row for each posting code of the chart and fills in its debits and credits, for the
 * last month and for the whole period, in three currencies. The chart is read first and in order
 * of code, because the later steps find their rows in it by binary search. The monthly sums are
 * then assigned to those rows, and closing entries are subtracted if they are not wanted; as the
 * sums overwrite what is there, the subtraction has to come last. All of it runs inside one
 * snapshot, and the three steps share a single vector.
 */
#include "accounting/reports/account_balances.h"

#include <algorithm>
#include <array>

#include "platform/tables/database.h"
#include "schema/journal.h"

namespace qev {
namespace {

using Accounts = std::vector<AccountBalance>;

// In the order in which the statements below select them.
constexpr std::array currencies{&AccountBalance::national, &AccountBalance::foreign, &AccountBalance::dollars};

Accounts chart_accounts(Database& db) {
    Accounts accounts;
    // The left join keeps a posting code whose heading is missing, and the order is the one that
    // find_account relies on.
    db.select(R"(SELECT i.cod_imputa, i.cod_rubro, r.nom_rubro
                 FROM imputa i LEFT JOIN rubros r ON r.cod_rubro = i.cod_rubro
                 ORDER BY i.cod_imputa)",
              {}, [&](const SqlRow& row) {
                  accounts.push_back({row.decimal(0), row.integer(1), row.text(2)});
              });
    return accounts;
}

// Null for a posting code that the chart lacks.
AccountBalance* find_account(Accounts& accounts, Decimal code) {
    // The search stops at the first code not below the one sought, hence the test for equality:
    // among 1.01 and 1.03, a search for 1.02 stops at 1.03 and answers null.
    const auto found = std::ranges::lower_bound(accounts, code, {}, &AccountBalance::cod_imputa);
    return found != accounts.end() && found->cod_imputa == code ? &*found : nullptr;
}

// The months that end in the period, and apart those from `month_start` on, in one pass over the balances.
void sum_months(Database& db, const ReportScope& scope, Date month_start, Accounts& accounts) {
    // Five columns for each currency: debits and credits of the period, the same two from
    // `month_start` on, and a count of the months that are not zero. The parameters go by
    // position, so `month_start` is given six times, once for each CASE that compares dates.
    db.select(R"(SELECT cod_imputa,
                        SUM(rubmnd), SUM(rubmnc), SUM(CASE WHEN rubfecha >= ? THEN rubmnd ELSE 0 END),
                        SUM(CASE WHEN rubfecha >= ? THEN rubmnc ELSE 0 END),
                        COUNT(CASE WHEN rubmnd <> 0 OR rubmnc <> 0 THEN 1 END),
                        SUM(rubmed), SUM(rubmec), SUM(CASE WHEN rubfecha >= ? THEN rubmed ELSE 0 END),
                        SUM(CASE WHEN rubfecha >= ? THEN rubmec ELSE 0 END),
                        COUNT(CASE WHEN rubmed <> 0 OR rubmec <> 0 THEN 1 END),
                        SUM(rubdad), SUM(rubdac), SUM(CASE WHEN rubfecha >= ? THEN rubdad ELSE 0 END),
                        SUM(CASE WHEN rubfecha >= ? THEN rubdac ELSE 0 END),
                        COUNT(CASE WHEN rubdad <> 0 OR rubdac <> 0 THEN 1 END)
                 FROM cosame
                 WHERE rubfecha BETWEEN ? AND ? AND sucucod BETWEEN ? AND ?
                 GROUP BY cod_imputa)",
              {month_start, month_start, month_start, month_start, month_start, month_start, scope.from, scope.to,
               scope.from_branch, scope.to_branch},
              [&](const SqlRow& row) {
                  AccountBalance* const account = find_account(accounts, row.decimal(0));
                  // Balances of a code outside the chart are dropped, so they appear in no row of
                  // the result.
                  if (!account) return;
                  // Column 0 is the code. The national figures take columns 1 to 5, the foreign
                  // ones 6 to 10 and the dollars 11 to 15.
                  for (int column = 1; const auto currency : currencies) {
                      AccountFigures& figures = account->*currency;
                      figures.period = {row.decimal(column), row.decimal(column + 1)};
                      figures.month = {row.decimal(column + 2), row.decimal(column + 3)};
                      // Counted and not derived from the sums, since months of 50 and -50 add up
                      // to zero and yet are movement.
                      figures.moved = row.integer(column + 4) > 0;
                      column += 5;
                  }
              });
}

void take_out_closing_entries(Database& db, const ReportScope& scope, Accounts& accounts) {
    db.select(R"(SELECT l.cod_imputa, l.debe_haber, SUM(l.imp_mn), SUM(l.imp_me), SUM(l.dol_ajusta)
                 FROM cabast c CROSS JOIN linast l
                 WHERE c.fecha_asie = ? AND c.asto_actua = ?
                   AND l.nro_asient = c.nro_asient AND l.rengsucu BETWEEN ? AND ?
                 GROUP BY l.cod_imputa, l.debe_haber)",
              {scope.to, closing_entry_kind, scope.from_branch, scope.to_branch}, [&](const SqlRow& row) {
                  AccountBalance* const account = find_account(accounts, row.decimal(0));
                  if (!account) return;
                  // One amount for each currency, in columns 2 to 4. An entry dated on the last
                  // day lies in the last month as well as in the period, so it comes off both.
                  for (int column = 2; const auto currency : currencies) {
                      const Turnover closing = Turnover::on_side(row.text(1), row.decimal(column++));
                      (account->*currency).month -= closing;
                      (account->*currency).period -= closing;
                  }
              });
}

}  // namespace

Turnover Turnover::on_side(const Text& debe_haber, Decimal amount) {
    return debe_haber == debit_side ? Turnover{amount, 0} : Turnover{0, amount};
}

Turnover& Turnover::operator+=(const Turnover& other) {
    debits += other.debits;
    credits += other.credits;
    return *this;
}

Turnover& Turnover::operator-=(const Turnover& other) {
    return *this += {-other.debits, -other.credits};
}

AccountFigures& AccountFigures::operator+=(const AccountFigures& other) {
    month += other.month;
    period += other.period;
    moved |= other.moved;
    return *this;
}

std::vector<AccountBalance> account_balances(Database& db, const ReportScope& scope, ClosingEntries closing) {
    Accounts accounts;
    db.snapshot([&] {
        accounts = chart_accounts(db);
        // The last month never starts before the period: 1 January to 31 March gives 1 March, and
        // 10 to 31 March gives 10 March.
        sum_months(db, scope, std::max(scope.from, start_of_month(scope.to)), accounts);
        if (closing == ClosingEntries::left_out) take_out_closing_entries(db, scope, accounts);
    });
    return accounts;
}

}  // namespace qev
