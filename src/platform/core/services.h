// The programs that the platform itself calls.
#pragma once

#include "platform/core/program.h"

namespace qev {

// The company's name.
inline constexpr Program<void(Text& name)> pgetnemp{{"pgetnemp", ProgramKind::procedure, false}};
// Asks where a report goes: "SCR" or "PRN" and, when `exportable` is "S", "XLS" or "MSE". Left alone without a choice.
inline constexpr Program<void(const Text& title, const Text& exportable, Text& medium)> wmedio{
    {"wmedio", ProgramKind::prompt, false}};
// Asks for the file of an export, and tells its format: "XLS" or "CSV". The file comes back blank on a cancel.
inline constexpr Program<void(Text& file, Text& format)> wexpxls{{"wexpxls", ProgramKind::prompt, false}};

}  // namespace qev
