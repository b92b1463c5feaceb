// Overtime: its authorisation by employee and date, and its marks.
#pragma once

#include "platform/core/program.h"

namespace qev {

// One employee's overtime on one date, with its marks. The mode, "INS", "UPD" or "DLT", holds for the whole run, and
// blank is "INS"; an employee other than 0 is fixed, and so is the date in "UPD" and "DLT".
inline constexpr Program<void(int& employee, Date& date, Text& mode)> tproxfu{"tproxfu", ProgramKind::form};

// A user's name; blank when there is no such user.
inline constexpr Program<void(int& user, Text& name)> pgetnomu{"pgetnomu", ProgramKind::procedure, false};
// How many overtime marks the employee has on the date.
inline constexpr Program<void(int& employee, Date& date, int& count)> phecama{"phecama", ProgramKind::procedure, false};
// The compensation that new overtime takes; blank when there is none.
inline constexpr Program<void(Text& compensation)> pcomphe{"pcomphe", ProgramKind::procedure, false};

}  // namespace qev
