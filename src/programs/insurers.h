// Health insurers and construction works.
#pragma once

#include "platform/core/program.h"

namespace qev {

// The lists.
inline constexpr Program<void()> wtramut{"wtramut", ProgramKind::panel};
inline constexpr Program<void()> wtraobr{"wtraobr", ProgramKind::panel};

// Adds ("INS"), edits ("UPD") or deletes ("DLT") a health insurer.
inline constexpr Program<void(int insurer, const Text& mode)> tmutual{"tmutual", ProgramKind::form};
// Lists the health insurers. The argument is always 0.
inline constexpr Program<void(int unused)> wlmutual{"wlmutual", ProgramKind::report};

// A work; 0 adds one.
inline constexpr Program<void(int work)> tobras{"tobras", ProgramKind::form};
// The hours worked on a work.
inline constexpr Program<void(int work)> whotrxdi{"whotrxdi", ProgramKind::panel};
// The reports of works.
inline constexpr Program<void(int unused)> wcohoob{"wcohoob", ProgramKind::report};
// Lists the works in the order of their names. The argument is always 0.
inline constexpr Program<void(int unused)> wrobras{"wrobras", ProgramKind::report};

}  // namespace qev
