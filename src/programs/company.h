// The company, its branches, and legal natures.
#pragma once

#include "platform/core/program.h"

namespace qev {

// The company's record.
inline constexpr Program<void()> tempres{"tempres", ProgramKind::form};

// The list of branches.
inline constexpr Program<void()> wsucurs{"wsucurs", ProgramKind::panel};

// Adds ("INS"), edits ("UPD") or deletes ("DLT") a branch.
inline constexpr Program<void(int branch, const Text& mode)> tsucurs{"tsucurs", ProgramKind::form};

// Chooses a branch.
inline constexpr Program<void(int& branch)> wselsucu{"wselsucu", ProgramKind::prompt};

// A branch's name.
inline constexpr Program<void(int branch, Text& name)> pgetsnom{"pgetsnom", ProgramKind::procedure};

// Lists the branches.
inline constexpr Program<void(Output output)> rsucurs{"rsucurs", ProgramKind::report};

// A branch's journal lines.
inline constexpr Program<void(int branch)> wpasuc{"wpasuc", ProgramKind::panel};

// Legal natures.
inline constexpr Program<void()> tnatjur{"tnatjur", ProgramKind::form};

}  // namespace qev
