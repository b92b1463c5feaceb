// Sums of the journal's lines, for the reports that the monthly balances are too coarse for.
#pragma once

#include <map>

#include "accounting/reports/account_balances.h"

namespace qev {

struct CodeRange {
    int from = 0;
    int to = 999;
};

// The branch is that of each line, and the period is taken to the day.
struct LineSelection {
    ReportScope scope;
    CodeRange journals{};
    CodeRange sectors{};
    CodeRange sections{};
    ClosingEntries closing = ClosingEntries::left_out;
    bool in_dollars = false;
};

struct LineSum : Turnover {
    int branch{};
    int sector{};
    int section{};
    Decimal cod_imputa{};
    int cod_rubro{};  // 0, and a blank name, for a posting code that the chart lacks
    Text nom_rubro{};
};

using LineSums = std::vector<LineSum>;

// One for each branch, sector, section and posting code that has lines, in that order.
LineSums sum_lines(Database& db, const LineSelection& selection);

// One sum for each value of `key`, in its order. What is not part of the key is that of the first one added.
template <std::derived_from<Turnover> Row, class Key>
std::vector<Row> summed_by(const std::vector<Row>& rows, Key key) {
    std::map<std::invoke_result_t<Key, const Row&>, Row> by_key;
    for (const Row& row : rows) {
        const auto [place, is_first] = by_key.try_emplace(key(row), row);
        if (!is_first) place->second += row;
    }
    std::vector<Row> sums;
    for (auto& [_, sum] : by_key) sums.push_back(std::move(sum));
    return sums;
}

}  // namespace qev
