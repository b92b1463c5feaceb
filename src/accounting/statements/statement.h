// The figures of the balance sheet and of the income statement. Both add up sub-headings, and never show an account.
#pragma once

#include <functional>

#include "accounting/statements/balance_matrix.h"

namespace qev {

// The amount columns of a currency kind: "N" national, "E" foreign, "D" dollars, "G" national and dollars.
struct StatementColumns {
    explicit StatementColumns(const Text& kind)
        : national{kind == "N" || kind == "G"}, foreign{kind == "E"}, dollars{kind == "D" || kind == "G"} {}

    bool national, foreign, dollars;
};

struct StatementRow {
    enum class Kind { chapter, sub_chapter, heading, sub_heading, total, gap, grand_total };

    Kind kind;
    Text caption;
    int heading = 0;  // of a title or a sub-heading
    std::optional<Amounts>
        amounts;  // of a sub-heading or a total; debits are positive in the assets, credits elsewhere
};

using Statement = std::vector<StatementRow>;

// `cancelled` is asked after each heading; once it says yes, the totals are those of the rows so far.
// Foreign amounts are in different currencies, so under "E" there is neither a result of the year nor a grand total.
Statement balance_sheet(const std::vector<HeadingBalance>& balances, StatementColumns columns,
                        const std::function<bool()>& cancelled = {});
Statement income_statement(const std::vector<HeadingBalance>& balances, StatementColumns columns,
                           const std::function<bool()>& cancelled = {});

}  // namespace qev
