// Job positions, schedules and work sheets.
#pragma once

#include "platform/core/program.h"

namespace qev {

// Chooses a job position.
inline constexpr Program<void(int& position)> wselcarg{"wselcarg", ProgramKind::prompt};

}  // namespace qev
