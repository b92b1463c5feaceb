// Users, workstations and the audit trail.
#pragma once

#include "platform/core/program.h"

namespace qev {

// The list of users.
inline constexpr Program<void()> wusuario{"wusuario", ProgramKind::panel};

// Chooses a user.
inline constexpr Program<void(int& user)> wselusua{"wselusua", ProgramKind::prompt};

// Adds a user.
inline constexpr Program<void()> wnewusua{"wnewusua", ProgramKind::form};

// Edits a user.
inline constexpr Program<void(int user)> tusuari{"tusuari", ProgramKind::form};

// Retires a user.
inline constexpr Program<void(int user)> wdelusua{"wdelusua", ProgramKind::panel};

// Grants and revokes a user's rights.
inline constexpr Program<void(int user)> wrights{"wrights", ProgramKind::panel};

// Copies rights between this user and another.
inline constexpr Program<void(int user)> wcopperm{"wcopperm", ProgramKind::panel};

// Manages a user's favourites.
inline constexpr Program<void(int user)> wfavman{"wfavman", ProgramKind::panel};

// Lists the users.
inline constexpr Program<void(Output output)> rusuario{"rusuario", ProgramKind::report};

// Runs achkpwd.
inline constexpr Program<void()> pchkpwd{"pchkpwd", ProgramKind::procedure};

// Lists the users whose password is overdue for renewal.
inline constexpr Program<void()> achkpwd{"achkpwd", ProgramKind::report};

// The list of workstations.
inline constexpr Program<void()> wpuestos{"wpuestos", ProgramKind::panel};

// Adds a workstation.
inline constexpr Program<void()> tlogin{"tlogin", ProgramKind::form};

// Edits a workstation.
inline constexpr Program<void(const Text& workstation)> tpuesto{"tpuesto", ProgramKind::form};

// Lists the workstations.
inline constexpr Program<void(Output output)> rpuestos{"rpuestos", ProgramKind::report};

// Browses the audit trail.
inline constexpr Program<void()> waudgral{"waudgral", ProgramKind::panel};

// One user's audit trail.
inline constexpr Program<void(int user)> waudito{"waudito", ProgramKind::panel};

// One workstation's audit trail.
inline constexpr Program<void(const Text& workstation)> waudpue{"waudpue", ProgramKind::panel};

// One row of the audit trail.
inline constexpr Program<void()> taudito{"taudito", ProgramKind::form};

// Purges a range of dates from the audit trail.
inline constexpr Program<void()> wdelaudi{"wdelaudi", ProgramKind::panel};

// Asks for the audit report.
inline constexpr Program<void()> wrepaudi{"wrepaudi", ProgramKind::panel};

// The audit report.
inline constexpr Program<void(Date from, Date to, const Text& from_time, const Text& to_time, int from_user,
                              int to_user, Output output)>
    raudito{"raudito", ProgramKind::report};

// Exports the audit report.
inline constexpr Program<void(Date from, Date to, const Text& from_time, const Text& to_time, int from_user,
                              int to_user, const Text& file, const Text& format, Output output)>
    pexpaud{"pexpaud", ProgramKind::exporter};

}  // namespace qev
