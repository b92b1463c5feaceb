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

// Chooses a card of `employee`, or of anyone when it is 0; both stay as they are when nothing is chosen.
inline constexpr Program<void(int& employee, Date& date)> wseltafu{"wseltafu", ProgramKind::prompt};
// Chooses a premises, a sector and a section of the sector in the premises.
inline constexpr Program<void(int& premises, int& sector, int& section)> wselssl{"wselssl", ProgramKind::prompt};
// Shows a folder.
inline constexpr Program<void(Text& type, int& number)> wvercarp{"wvercarp", ProgramKind::form, false};
// Whether a folder may not be used on a date: `closed` above 0.
inline constexpr Program<void(Text& type, int& number, Date& date, int& closed)> pcarpest{
    "pcarpest", ProgramKind::procedure, false};

// The raw marks of the time clock, one at a time.
inline constexpr Program<void()> txreloj{"txreloj", ProgramKind::form};
// Imports the clock's marks of a period through the provider of the payroll preferences.
inline constexpr Program<void()> wrimport{"wrimport", ProgramKind::panel};
// Makes a card and a punch of every raw mark not yet converted; each punch carries `branch`.
inline constexpr Program<void(int& branch)> primport{"primport", ProgramKind::procedure, false};
// Reads the clock's file of marks from the folder of `drive` into the raw marks, those of the period only.
inline constexpr Program<void(Date& from, Date& to, Text& drive)> xrimport{"xrimport", ProgramKind::procedure, false};
// The import of the other clock provider, which does all by itself.
inline constexpr Program<void(int& branch, Date& from, Date& to)> prelaim{"prelaim", ProgramKind::procedure, false};

// Deletes, for a period, the raw marks, the special schedules, or both.
inline constexpr Program<void()> welmare{"welmare", ProgramKind::panel};
// `marks` and `schedules` are "S" or "N".
inline constexpr Program<void(Date& from, Date& to, Text& marks, Text& schedules)> pelmare{
    "pelmare", ProgramKind::procedure, false};

// The printouts and exports of the cards and marks of a period and a range of employees.
inline constexpr Program<void()> wemarrel{"wemarrel", ProgramKind::panel};
// `remuneration` is "T" all, "M" the monthly-paid, "R" all but them. `output` is "SCR", "PRN", "XLS" or "MSE".
inline constexpr Program<void(Date from, Date to, int from_employee, int to_employee, const Text& remuneration,
                              const Text& output)>
    rtarrel{"rtarrel", ProgramKind::report, false};
// The others take a file and its format to export, "" and "MSE" for the spreadsheet, or "" and "" to print.
inline constexpr Program<void(Date from, Date to, int from_employee, int to_employee, const Text& remuneration,
                              const Text& file, const Text& format, Output output)>
    ptarfun{"ptarfun", ProgramKind::report, false};
inline constexpr Program<void(Date from, Date to, int from_employee, int to_employee, const Text& detail,
                              const Text& remuneration, const Text& file, const Text& format, Output output)>
    phsaliq{"phsaliq", ProgramKind::report, false};
// The four flags are "S" for each situation of a mark to list: on schedule, break, errand, cost centre.
inline constexpr Program<void(Date from, Date to, int from_employee, int to_employee, const Text& on_schedule,
                              const Text& on_break, const Text& on_errand, const Text& cost_centre,
                              const Text& remuneration, const Text& file, const Text& format, Output output)>
    pmarrel{"pmarrel", ProgramKind::report, false};
inline constexpr Program<void(Date from, Date to, int from_employee, int to_employee, const Text& remuneration,
                              const Text& file, const Text& format, Output output)>
    pmarrelh{"pmarrelh", ProgramKind::report, false};
// Reads the valued clock hours from the drive's external file; `error` other than 0 when it cannot be opened.
inline constexpr Program<void(Date from, Date to, int from_employee, int to_employee, const Text& drive, Decimal& hours,
                              Decimal& ceiling, Decimal& error)>
    xinthrl{"xinthrl", ProgramKind::procedure, false};
inline constexpr Program<void(Decimal hours, Decimal ceiling, const Text& file, const Text& format, Output output)>
    pexphrl{"pexphrl", ProgramKind::exporter, false};

}  // namespace qev
