// What the views into one account or folder share: its journal lines of a period, summed under some caption.
#pragma once

#include "accounting/chart/headings.h"
#include "accounting/reports/account_balances.h"
#include "platform/screens/list_panel.h"

namespace qev::suite {

inline constexpr FieldType amount_type = number(16, 2);
inline constexpr const char* amount_mask = "999,999,999,999.99";

// The account that a view is about, or nothing for code 0, which an empty list passes. An unknown code is refused.
std::optional<Account> viewed_account(Database& db, Decimal posting_code);
// "1101.00  CAJA MONEDA NACIONAL"
Text account_title(const Account& account);
bool is_foreign(const Account& account);

// From the start of the fiscal year up to today, in all branches.
ReportScope fiscal_year_to_date(Workstation& ws);

struct LineBalance {
    Text caption;
    Turnover national{};
    Turnover foreign{};  // in the account's own currency
    Turnover dollars{};

    LineBalance& operator+=(const LineBalance& other);
};

// How to sum: pieces of SQL over `linast l` joined with its header `cabast c`.
struct LineGrouping {
    const char* keys;  // the columns to group and order by
    // Is given those columns from 0 on. Neighbouring groups with the same caption are added together.
    std::function<Text(const SqlRow&)> caption;
};

// A list of such sums with their total, under a period that the user can change. F3 prints or exports it.
class BalanceList : public ListPanel<LineBalance> {
public:
    // `condition` chooses the lines, with a "?" for each of `values`. Further filters may be declared afterwards.
    BalanceList(Workstation& ws, ScreenOptions options, const char* condition, SqlValues values);
    BalanceList(Workstation& ws, ScreenOptions options, const Account& account);

    // Runs the screen; `grouping` is asked at every reload.
    void show(Text caption_title, std::function<LineGrouping()> grouping);

private:
    std::vector<LineBalance> balances(const LineGrouping& grouping) const;

    const char* condition_;
    SqlValues values_;
    ReportScope period_;
    bool with_foreign_ = false;
};

}  // namespace qev::suite
