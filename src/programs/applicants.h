// The applicants and the personnel listings.
#pragma once

#include "platform/core/program.h"

namespace qev {

// The applicants, and every file kept on them.
inline constexpr Program<void()> wtrapaco{"wtrapaco", ProgramKind::panel};

// An applicant's data, by his identity card; 0 takes a new one.
inline constexpr Program<void(int card)> tpacont{"tpacont", ProgramKind::form};
// The same, only to be looked at.
inline constexpr Program<void(int card, const Text& name)> wverpaco{"wverpaco", ProgramKind::form};
// Deletes an applicant, once the user agrees.
inline constexpr Program<void(int card)> peliasp{"peliasp", ProgramKind::form};
// The comments on an applicant.
inline constexpr Program<void(int card, const Text& name)> tppatco{"tppatco", ProgramKind::form};
// The applicant's sheet.
inline constexpr Program<void(int card, Output output)> raspira{"raspira", ProgramKind::report};
// Searches the applicants by their studies: the card of the one found.
inline constexpr Program<void(int& card)> wpcbusca{"wpcbusca", ProgramKind::prompt};

// Which salary increase to work on.
inline constexpr Program<void()> wtraaum{"wtraaum", ProgramKind::panel};
// The salary increases. Those with an argument are always given 0.
inline constexpr Program<void(int unused)> waumglo{"waumglo", ProgramKind::panel};
inline constexpr Program<void(int unused)> wsaumcar{"wsaumcar", ProgramKind::panel};
inline constexpr Program<void(int unused)> wsaumper{"wsaumper", ProgramKind::panel};
inline constexpr Program<void(int unused)> wfaumper{"wfaumper", ProgramKind::panel};
inline constexpr Program<void()> wcaraump{"wcaraump", ProgramKind::panel};
inline constexpr Program<void()> wvaumper{"wvaumper", ProgramKind::panel};
// Asks for the employees' cash-machine accounts.
inline constexpr Program<void(int unused)> wperbcm{"wperbcm", ProgramKind::panel};
// The employees in service with cash-machine card data, by identity card.
inline constexpr Program<void(const Text& file, const Text& format, Output output)> rperbcm{"rperbcm",
                                                                                            ProgramKind::report};

// The health cards that expire in a period.
inline constexpr Program<void()> wpercsa{"wpercsa", ProgramKind::panel};
inline constexpr Program<void(Date from, Date to, Output output)> rpercsa{"rpercsa", ProgramKind::report};

// The leave roll of a period and a range of employees.
inline constexpr Program<void()> wnomlic{"wnomlic", ProgramKind::panel};
inline constexpr Program<void(Date from, Date to, int first, int last, const Text& file, const Text& format,
                              Output output)>
    rnomlic{"rnomlic", ProgramKind::report};

}  // namespace qev
