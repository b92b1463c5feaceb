// VAT codes.
#pragma once

#include "platform/core/program.h"

namespace qev {

// VAT codes, with their accounts and rates. A code other than 0 fixes the key.
inline constexpr Program<void(int code)> tivas{"tivas", ProgramKind::form};

// Chooses a VAT code.
inline constexpr Program<void(int& code)> wseliva{"wseliva", ProgramKind::prompt};

// Lists the VAT codes.
inline constexpr Program<void(Output output)> rivas{"rivas", ProgramKind::report};

}  // namespace qev
