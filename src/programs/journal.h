// The accounting console and the operations on one entry.
#pragma once

#include "platform/core/program.h"

namespace qev {

// The accounting console.
inline constexpr Program<void()> wtrabasi{"wtrabasi", ProgramKind::panel};

// Whether the user logged in holds a level of a rights code; 0 when not.
inline constexpr Program<void(int code, int level, int& allowed)> ptienepe{"ptienepe", ProgramKind::procedure};

// Chooses a journal; 0 for none.
inline constexpr Program<void(int& journal)> wtipodi{"wtipodi", ProgramKind::prompt};

// A journal's name.
inline constexpr Program<void(int journal, Text& name)> pdestdi{"pdestdi", ProgramKind::procedure};

// Asks for a date; empty when none is given.
inline constexpr Program<void(Date today, const Text& label, Date& chosen)> wpidefch{"wpidefch", ProgramKind::prompt};

// Searches for an entry, and answers with the console's filters.
inline constexpr Program<void(int& journal, Date& day, int& entry)> wbuscasi{"wbuscasi", ProgramKind::prompt};

// Takes the next entry number.
inline constexpr Program<void(int& entry)> pgenras{"pgenras", ProgramKind::procedure, false};

// Stores the header of a new entry.
inline constexpr Program<void(int entry, Date day, int journal, int branch)> pgrcaas{"pgrcaas", ProgramKind::procedure,
                                                                                     false};

// The entry editor.
inline constexpr Program<void(int entry)> wasvernw{"wasvernw", ProgramKind::form, false};

// Finishes a new entry: drops its header if it was left without lines.
inline constexpr Program<void(int entry)> presras{"presras", ProgramKind::procedure, false};

// Shows an entry.
inline constexpr Program<void(int entry)> wverasie{"wverasie", ProgramKind::panel};

// Deletes an entry, after asking.
inline constexpr Program<void(int entry, int journal)> wastosup{"wastosup", ProgramKind::procedure, false};

// Stores the reversal of an entry, on the same date.
inline constexpr Program<void(int entry, int user)> pastoext{"pastoext", ProgramKind::procedure, false};

// Prints a range of entries.
inline constexpr Program<void(int first_entry, int last_entry, int journal)> wlscoas{"wlscoas", ProgramKind::panel};

// Fixed assets. Not installed.
inline constexpr Program<void()> wtraacfi{"wtraacfi", ProgramKind::panel};

// The numerator of entries.
inline constexpr Program<void()> tnroast{"tnroast", ProgramKind::form};

// The monthly balances of an account.
inline constexpr Program<void()> tsameco{"tsameco", ProgramKind::form};

// The bare rows of an entry; it keeps neither totals nor balances.
inline constexpr Program<void()> tiasien{"tiasien", ProgramKind::form};

// The suite's tag for a line's sincotauto.
inline constexpr Program<void(int& code, Text& label)> ptag{"ptag", ProgramKind::procedure};

}  // namespace qev
