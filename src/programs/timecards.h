// The time cards and their marks.
#pragma once

#include "platform/core/program.h"

namespace qev {

// One employee's card for one date, with its marks. The mode, "INS", "UPD" or "DLT", holds for the whole run; an
// employee other than 0 is fixed, and so is the date but in "INS".
inline constexpr Program<void(int& employee, Date& date, Text& mode)> teysxfu{"teysxfu", ProgramKind::form, false};

// Asks for a date, and opens its cards: on `tkeysxfe` when `clock` is 0, else on `teysxfe`.
inline constexpr Program<void(Date& date, int& clock)> weysxfe{"weysxfe", ProgramKind::panel};
// The cards of a date.
inline constexpr Program<void(Date& date)> teysxfe{"teysxfe", ProgramKind::panel, false};
inline constexpr Program<void(Date& date)> tkeysxfe{"tkeysxfe", ProgramKind::panel, false};

// Chooses a premises, a sector and a section of the sector in the premises.
inline constexpr Program<void(int& premises, int& sector, int& section)> wselssl{"wselssl", ProgramKind::prompt};
// Shows a folder.
inline constexpr Program<void(Text& type, int& number)> wvercarp{"wvercarp", ProgramKind::form, false};
// Whether a folder may not be used on a date: `closed` above 0.
inline constexpr Program<void(Text& type, int& number, Date& date, int& closed)> pcarpest{
    "pcarpest", ProgramKind::procedure, false};

}  // namespace qev
