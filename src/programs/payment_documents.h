// Statuses and types of payment documents.
#pragma once

#include "platform/core/program.h"

namespace qev {

// Statuses, with their accounts.
inline constexpr Program<void()> tofstat{"tofstat", ProgramKind::form};

// Chooses a status.
inline constexpr Program<void(int& status)> wselofst{"wselofst", ProgramKind::prompt};

// Types.
inline constexpr Program<void()> toftipo{"toftipo", ProgramKind::form};

// Chooses a type.
inline constexpr Program<void(Text& type)> wselofti{"wselofti", ProgramKind::prompt};

}  // namespace qev
