// The work catalogs: premises, job positions, schedules and work sheets.
#pragma once

#include "platform/core/program.h"

namespace qev {

// The lists.
inline constexpr Program<void()> wtracar{"wtracar", ProgramKind::panel};
inline constexpr Program<void()> wtraloca{"wtraloca", ProgramKind::panel};
inline constexpr Program<void()> wtrahora{"wtrahora", ProgramKind::panel};
inline constexpr Program<void()> wtraptra{"wtraptra", ProgramKind::panel};

// A job position; 0 adds one.
inline constexpr Program<void(int position)> tcargos{"tcargos", ProgramKind::form};
// The tasks inherent to a job position.
inline constexpr Program<void(int position)> tcartar{"tcartar", ProgramKind::form};
// Lists the job positions. The argument is always 0.
inline constexpr Program<void(int unused)> wlcargos{"wlcargos", ProgramKind::report};
// Chooses a job position.
inline constexpr Program<void(int& position)> wselcarg{"wselcarg", ProgramKind::prompt};

// The sectors of a premises.
inline constexpr Program<void(int premises)> wtrasect{"wtrasect", ProgramKind::panel};
// The reports of a range of premises.
inline constexpr Program<void(int from, int to, int, int)> wsueimp{"wsueimp", ProgramKind::panel};

// A schedule with its weekdays; 0 adds one.
inline constexpr Program<void(int schedule)> thorari{"thorari", ProgramKind::form};
// Gives every schedule the weekdays that it lacks.
inline constexpr Program<void()> pgendesd{"pgendesd", ProgramKind::procedure};
// Prints every schedule that has weekdays, a page each, asking first whether on the printer.
inline constexpr Program<void()> rhorario{"rhorario", ProgramKind::report};
// Prints one schedule.
inline constexpr Program<void(int schedule, Output output)> rphorari{"rphorari", ProgramKind::report};

// A work sheet; 0 adds one.
inline constexpr Program<void(int sheet)> tpltra{"tpltra", ProgramKind::form};
// The staff of a work sheet.
inline constexpr Program<void(int sheet)> wtrapept{"wtrapept", ProgramKind::panel};
// Issues a work sheet.
inline constexpr Program<void(int sheet, const Text& description)> wplatra{"wplatra", ProgramKind::report};

}  // namespace qev
