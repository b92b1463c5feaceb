// The debits and credits of every posting code in a period, summed from the monthly balances.
#pragma once

#include <vector>

#include "accounting/reports/report_scope.h"
#include "platform/core/decimal.h"

namespace qev {

class Database;

struct Turnover {
    Decimal debits{};
    Decimal credits{};

    // Of one line: whatever is not a debit is a credit.
    static Turnover on_side(const Text& debe_haber, Decimal amount);

    // A credit balance is negative.
    Decimal balance() const { return debits - credits; }
    Turnover& operator+=(const Turnover& other);
    Turnover& operator-=(const Turnover& other);
    bool operator==(const Turnover&) const = default;
};

// An account's figures in one currency.
struct AccountFigures {
    Turnover month{};   // of the period's last month
    Turnover period{};  // that month included
    // Whether some monthly balance is not zero. It stays so when the closing entries were all that there was.
    bool moved = false;

    AccountFigures& operator+=(const AccountFigures& other);
};

struct AccountBalance {
    Decimal cod_imputa{};
    int cod_rubro{};
    Text nom_rubro{};  // blank when the heading is missing
    AccountFigures national{};
    AccountFigures foreign{};  // in the account's own currency
    AccountFigures dollars{};
};

// Whether the closing entries dated on the period's last day count. Those of any other day always do.
enum class ClosingEntries { left_out, included };

// From a panel's "Incluye Cierre".
inline ClosingEntries closing_entries(const Text& flag) {
    return flag == "S" ? ClosingEntries::included : ClosingEntries::left_out;
}

// Every posting code of the chart, in order, with or without movement. A month counts whole when its last day is in
// the period; nothing is carried forward from before it. The branch is that of each line, not of its entry.
std::vector<AccountBalance> account_balances(Database& db, const ReportScope& scope, ClosingEntries closing);

}  // namespace qev
