// What reports ask of the suite. The programs that the frames themselves call are in platform/core/services.h.
#pragma once

#include "platform/core/services.h"

namespace qev {

// Names a period, to be printed after "del": "01/01/2026 al 31/01/2026".
inline constexpr Program<void(Date from, Date to, Text& period)> pgettime{"pgettime", ProgramKind::procedure, false};

inline Text period_text(Workstation& ws, Date from, Date to) {
    Text period;
    pgettime(ws, from, to, period);
    return period;
}

}  // namespace qev
