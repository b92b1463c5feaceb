// The programs that the platform itself calls.
#pragma once

#include "platform/core/program.h"

namespace qev {

// Who works at this workstation, and where. An output whose row is missing keeps the value passed.
inline constexpr Program<void(int& user, Text& user_name, Text& workstation, int& branch, Text& branch_name,
                              Text& title)>
    puspusu{{"puspusu", ProgramKind::procedure}};
// The company's name.
inline constexpr Program<void(Text& name)> pgetnemp{{"pgetnemp", ProgramKind::procedure, false}};
// Asks where a report goes: "SCR" or "PRN" and, when `exportable` is "S", "XLS" or "MSE". Left alone without a choice.
inline constexpr Program<void(const Text& title, const Text& exportable, Text& medium)> wmedio{
    {"wmedio", ProgramKind::prompt, false}};
// Asks for the file of an export, and tells its format: "XLS" or "CSV". The file comes back blank on a cancel.
inline constexpr Program<void(Text& file, Text& format)> wexpxls{{"wexpxls", ProgramKind::prompt, false}};

}  // namespace qev
