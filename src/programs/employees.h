// The employees, their files and the personnel reports; family, study and accident-policy codes.
#pragma once

#include <array>

#include "platform/core/program.h"

namespace qev {

// The console over the employees.
inline constexpr Program<void()> zorudud{"zorudud", ProgramKind::panel};

// Chooses an employee.
inline constexpr Program<void(int& employee)> wselpers{"wselpers", ProgramKind::prompt};

// The employee's data; 0 takes a new one.
inline constexpr Program<void(int employee)> tdatper{"tdatper", ProgramKind::form};
// The same, only to be looked at.
inline constexpr Program<void(int employee, int card)> wverdper{"wverdper", ProgramKind::form};
// His health insurance.
inline constexpr Program<void(int employee)> tpsegsa{"tpsegsa", ProgramKind::form};
// His health card.
inline constexpr Program<void(int employee)> tpercsa{"tpercsa", ProgramKind::form};
// Over two ranges: of employees, and of numbers.
inline constexpr Program<void(int from, int to, int from_number, int to_number)> wretju{"wretju", ProgramKind::panel};
// The family, studies and former jobs of the holder of an identity card.
inline constexpr Program<void(int card, const Text& name)> tnufain{"tnufain", ProgramKind::form};
inline constexpr Program<void(int card, const Text& name)> testcur{"testcur", ProgramKind::form};
inline constexpr Program<void(int card, const Text& name)> tantlab{"tantlab", ProgramKind::form};
// His tasks, his personnel file, his lapel badge.
inline constexpr Program<void(int employee)> tpertar{"tpertar", ProgramKind::form};
inline constexpr Program<void(int employee)> tlegper{"tlegper", ProgramKind::form};
inline constexpr Program<void(int employee)> pemisola{"pemisola", ProgramKind::report};
// The photograph of the holder of a card.
inline constexpr Program<void(const Text& title, int card)> wfunfoto{"wfunfoto", ProgramKind::panel};

// Hires one of the applicants.
inline constexpr Program<void(int applicant)> wnewpers{"wnewpers", ProgramKind::prompt};
// Deletes an employee who was never liquidated, with his rows in other tables, or refuses with a Failure. Called
// inside a transaction, it goes or stays with whatever the caller writes there.
inline constexpr Program<void(int employee)> pdelfunc{"pdelfunc", ProgramKind::procedure, false};

// The menu of personnel reports: the entry chosen, 0 or less to leave. The user's code and name come back unchanged.
inline constexpr Program<void(int menu, int& entry, int& user, Text& user_name)> wrpemenu{"wrpemenu",
                                                                                          ProgramKind::prompt};

// The personnel reports. Those with a file and a format export with Output::file.
inline constexpr Program<void(int employee)> winffipe{"winffipe", ProgramKind::panel};
inline constexpr Program<void(const Text& file, const Text& format, Output output)> pcedper{"pcedper",
                                                                                            ProgramKind::report};
inline constexpr Program<void(int employee)> wlegper{"wlegper", ProgramKind::panel};
inline constexpr Program<void(const Text& file, const Text& format, Output output)> rhaydepe{"rhaydepe",
                                                                                             ProgramKind::report};
inline constexpr Program<void(Output output)> rhydpyc{"rhydpyc", ProgramKind::report};
inline constexpr Program<void(Output output)> rrpecafi{"rrpecafi", ProgramKind::report};
inline constexpr Program<void(const Text& file, const Text& format, Output output)> pexppcfi{"pexppcfi",
                                                                                             ProgramKind::exporter};
inline constexpr Program<void(Output output)> rrpefein{"rrpefein", ProgramKind::report};
inline constexpr Program<void()> wfunxlss{"wfunxlss", ProgramKind::panel};
inline constexpr Program<void()> wcolecta{"wcolecta", ProgramKind::panel};
inline constexpr Program<void()> whistfun{"whistfun", ProgramKind::panel};
inline constexpr Program<void()> wperls{"wperls", ProgramKind::panel};
inline constexpr Program<void()> wpersesa{"wpersesa", ProgramKind::panel};
inline constexpr Program<void(Output output)> rrpehab{"rrpehab", ProgramKind::report};
inline constexpr Program<void(Output output)> rpertar{"rpertar", ProgramKind::report};
inline constexpr Program<void(Output output)> rperbas{"rperbas", ProgramKind::report};
inline constexpr Program<void()> wrperbaj{"wrperbaj", ProgramKind::panel};
inline constexpr Program<void()> wrpercua{"wrpercua", ProgramKind::panel};
inline constexpr Program<void(const Text& file, const Text& format, Output output)> ppersexo{"ppersexo",
                                                                                             ProgramKind::report};

// Accident-insurance policies.
inline constexpr Program<void()> wtrapol{"wtrapol", ProgramKind::panel};
inline constexpr Program<void(int policy)> tpoliza{"tpoliza", ProgramKind::form};
inline constexpr Program<void(Output output)> rpolizas{"rpolizas", ProgramKind::report};

// Family relationships.
inline constexpr Program<void()> wtranufa{"wtranufa", ProgramKind::panel};
inline constexpr Program<void(int code)> tnucfam{"tnucfam", ProgramKind::form};
inline constexpr Program<void(Output output)> rnucfam{"rnucfam", ProgramKind::report};

// Studies.
inline constexpr Program<void()> wtraestu{"wtraestu", ProgramKind::panel};
inline constexpr Program<void(int code)> testudi{"testudi", ProgramKind::form};
inline constexpr Program<void(Output output)> restudi{"restudi", ProgramKind::report};
inline constexpr Program<void(int& code)> wselestu{"wselestu", ProgramKind::prompt};

// Employees, and applicants, by their studies. Inclusions are "S" or "N".
inline constexpr Program<void()> wrepest{"wrepest", ProgramKind::panel};
inline constexpr Program<void(int from, int to, const Text& employees, const Text& applicants, const Text& file,
                              const Text& format, Output output)>
    prepest{"prepest", ProgramKind::report};

// Life insurance by liquidation formulas: the first `count` of `formulas`.
inline constexpr Program<void()> wsegvida{"wsegvida", ProgramKind::panel};
inline constexpr Program<void(Date date, const std::array<int, 9>& formulas, int count, const Text& file,
                              const Text& format, Output output)>
    psegvida{"psegvida", ProgramKind::report};

}  // namespace qev
