// The payroll preferences, with the salary items of their slots.
#pragma once

#include "platform/core/program.h"

namespace qev {

// The preferences and their slots.
inline constexpr Program<void()> tprefer{"tprefer", ProgramKind::form};

// Tests a receipt's rounding value: `digit` comes back 9 when `text` is no rounding value. The text comes back as it
// should be kept.
inline constexpr Program<void(Text& text, int& digit)> pctrlred{"pctrlred", ProgramKind::procedure, false};
// The contribution bases.
inline constexpr Program<void()> wtrbbase{"wtrbbase", ProgramKind::panel};
// Chooses a bank.
inline constexpr Program<void(Decimal& bank)> wselbco{"wselbco", ProgramKind::prompt};
// What the payroll needs beside the item of slot 4, 9, 10 or 12 (leave), or of slot 6 or 18.
inline constexpr Program<void(int& slot)> tcallic{"tcallic", ProgramKind::form, false};
inline constexpr Program<void(int& slot)> tapprqu{"tapprqu", ProgramKind::form, false};

}  // namespace qev
