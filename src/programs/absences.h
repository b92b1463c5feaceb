// The overtime of a day, the absences of the staff, the catalogue of absence codes and the pending leave.
#pragma once

#include "platform/core/program.h"

namespace qev {

// The overtime of one day, employee by employee; without a day, it asks for one.
inline constexpr Program<void(Date& day)> tproxfe{"tproxfe", ProgramKind::form};

// The absences of a period, from an employee on: the door to the absence form.
inline constexpr Program<void()> wtrainas{"wtrainas", ProgramKind::panel};
// One absence. The mode, "INS", "UPD" or "DLT", holds for the whole run; in "INS" the key is typed.
inline constexpr Program<void(int& employee, Date& start, const Text& mode)> tfaltas{"tfaltas", ProgramKind::form,
                                                                                     false};
// Shows an absence; the third parameter is not used.
inline constexpr Program<void(int& employee, Date& start, const Text& unused)> wverinas{"wverinas", ProgramKind::form,
                                                                                        false};
// Lists the absences of an employee, or of all when 0.
inline constexpr Program<void(int& employee)> wcualina{"wcualina", ProgramKind::report, false};
// Enters the leave of a date.
inline constexpr Program<void(const Text& kind, Date& date, int employee, const Text& mode)> tlicsol{
    "tlicsol", ProgramKind::form, false};

// The absence codes.
inline constexpr Program<void()> winasi{"winasi", ProgramKind::panel};
// A code; 0 adds one. The code comes back.
inline constexpr Program<void(int& code)> tinasi{"tinasi", ProgramKind::form, false};
// Shows a code.
inline constexpr Program<void(int& code)> wvercina{"wvercina", ProgramKind::form, false};
// Chooses a code.
inline constexpr Program<void(int& code)> wselinas{"wselinas", ProgramKind::prompt};
// Asks for the order and the medium of the listing of codes.
inline constexpr Program<void()> wemitina{"wemitina", ProgramKind::panel, false};
// The codes in alphabetical order.
inline constexpr Program<void(Output output)> rainasi{"rainasi", ProgramKind::report, false};
// The codes in code order, printed or, with a format, exported.
inline constexpr Program<void(const Text& file, const Text& format, Output output)> rninasi{
    "rninasi", ProgramKind::exporter, false};

// The wording of a code's discount kind, and of its kind of absence.
inline constexpr Program<void(int code, Text& wording)> pdetdesi{"pdetdesi", ProgramKind::procedure, false};
inline constexpr Program<void(int code, Text& wording)> pdesdina{"pdesdina", ProgramKind::procedure, false};

// Asks for the pending-leave report.
inline constexpr Program<void()> wlicpen{"wlicpen", ProgramKind::panel};
// `what` is "L" for the leave to be taken, "C" for that to be paid.
inline constexpr Program<void(Date& from, Date& to, int& from_employee, int& to_employee, Text& what, Output output)>
    rlicpen{"rlicpen", ProgramKind::report, false};

}  // namespace qev
