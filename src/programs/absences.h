// Absences and leave.
#pragma once

#include "platform/core/program.h"

namespace qev {

// Asks for the pending-leave report.
inline constexpr Program<void()> wlicpen{"wlicpen", ProgramKind::panel};
// `what` is "L" for the leave to be taken, "C" for that to be paid.
inline constexpr Program<void(Date& from, Date& to, int& from_employee, int& to_employee, Text& what, Output output)>
    rlicpen{"rlicpen", ProgramKind::report, false};

}  // namespace qev
