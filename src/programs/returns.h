// The social-security and statistics returns: the panels that ask for them, the statistics-and-census lists, and the
// programs of the rest of the suite that make the returns.
#pragma once

#include "platform/core/decimal.h"
#include "platform/core/program.h"

namespace qev {

// The panels. Each collects and checks its values and hands them to the program that makes the return.
inline constexpr Program<void()> wapbse{"wapbse", ProgramKind::panel};
inline constexpr Program<void()> wapbpsc{"wapbpsc", ProgramKind::panel};
inline constexpr Program<void()> wfpabps{"wfpabps", ProgramKind::panel};
inline constexpr Program<void()> wbpshl{"wbpshl", ProgramKind::panel};

// The statistics-and-census lists. The argument is handed back as it came.
inline constexpr Program<void(int& unused)> wtesycen{"wtesycen", ProgramKind::panel};
inline constexpr Program<void(int& unused)> wtesycpe{"wtesycpe", ProgramKind::panel};
inline constexpr Program<void(int& unused)> weyccar{"weyccar", ProgramKind::panel};
// Prints every job position with its limits, asking first whether on the printer.
inline constexpr Program<void()> reyccar{"reyccar", ProgramKind::report};

// A statistics-and-census code; 0 adds one.
inline constexpr Program<void(int& code)> tesycen{"tesycen", ProgramKind::form};
// Lists the statistics-and-census codes.
inline constexpr Program<void(Output& output)> resycen{"resycen", ProgramKind::report, false};
// The limits of a stored job position.
inline constexpr Program<void(int& position)> teyccar{"teyccar", ProgramKind::form, false};
// Chooses a construction work.
inline constexpr Program<void(int& work)> wselobr{"wselobr", ProgramKind::prompt, false};
// The minimum wage.
inline constexpr Program<void(Decimal& amount)> pgetmina{"pgetmina", ProgramKind::procedure, false};

// The statistics-and-census data of an employee, their panel and their report.
inline constexpr Program<void(int& employee)> teycper{"teycper", ProgramKind::form, false};
inline constexpr Program<void(int& unused)> weycenso{"weycenso", ProgramKind::panel, false};
inline constexpr Program<void(Output& output)> resycper{"resycper", ProgramKind::report, false};

// The BSE contributions sheet, on the output that the last three name: a file's name and format, and "SCR", "PRN" or
// "FIL".
inline constexpr Program<void(Date& from, Date& to, Decimal& two_minimum_wages, Text& formula_80, Text& file,
                              Text& format, Text& output)>
    rapbse{"rapbse", ProgramKind::report, false};
// The contribution sheets of the construction industry.
inline constexpr Program<void(Date& from, Date& to, int& from_work, int& to_work, Text& liquidation_type, int& copies)>
    rcoplhl{"rcoplhl", ProgramKind::report, false};
// The construction industry's file for the BPS: in format 2.0 or 3.0 for type "MQ ", and for type "RMQ".
using ConstructionFile = Program<void(Date& from, Date& to, int& from_work, int& to_work, Text& liquidation_type,
                                      int& employees, Text& version, Text& drive)>;
inline constexpr ConstructionFile patyrcv2{"patyrcv2", ProgramKind::procedure, false};
inline constexpr ConstructionFile patyrcv3{"patyrcv3", ProgramKind::procedure, false};
inline constexpr ConstructionFile patyrcr3{"patyrcr3", ProgramKind::procedure, false};
// The forms of payment of the BPS contributions.
inline constexpr Program<void(Date& from, Date& to, int& from_work, int& to_work)> rfpabpsc{"rfpabpsc",
                                                                                            ProgramKind::report, false};
// The work-history file for the BPS. The file comes back as the name of the file made, or beginning with "NO".
inline constexpr Program<void(Text& charge_month, Decimal& payroll_total, Text& file, Text& version, Text& drive,
                              Text& reliquidations)>
    patyrv3{"patyrv3", ProgramKind::procedure, false};

}  // namespace qev
