// The balance matrix: every heading of the chart with the balance of all the posting codes under it, at any depth.
#pragma once

#include <optional>

#include "accounting/journal/entry.h"
#include "accounting/reports/report_scope.h"
#include "platform/core/workstation.h"
#include "schema/chart.h"

namespace qev {

struct BalanceMatrix {
    // This count of headings says that the chart is too big; the balances are then all zero.
    static constexpr int overflow = 999;

    struct Row {
        int heading = 0;
        Amounts balances;  // debit minus credit
    };
    std::vector<Row> rows;  // by heading
};

struct HeadingBalance : Rubros {
    Amounts balances;
};

// The first `headings` rows with what the chart says of them now; those that it no longer has are left out.
std::vector<HeadingBalance> heading_balances(Database& db, const BalanceMatrix& matrix, int headings);

// A panel's matrix, worked out again only when it is asked for other figures.
class KeptMatrix {
public:
    void renew(Workstation& ws, const ReportScope& scope, const Text& with_closing);
    bool overflowed() const { return headings == BalanceMatrix::overflow; }

    BalanceMatrix matrix;
    int headings = 0;

private:
    std::optional<std::pair<ReportScope, Text>> kept_for_;
};

}  // namespace qev
