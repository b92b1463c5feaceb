// What nearly every accounting report is asked for: a period and a range of branches.
#pragma once

#include "platform/core/date.h"

namespace qev {

// All four bounds are included. An empty `from` means from the beginning.
struct ReportScope {
    Date from{};
    Date to{};
    int from_branch = 1;
    int to_branch = 999;

    bool operator==(const ReportScope&) const = default;
};

}  // namespace qev
