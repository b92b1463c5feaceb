// Countries, departments and localities.
#pragma once

#include "platform/core/program.h"

namespace qev {

// The list of countries.
inline constexpr Program<void()> wpaises{"wpaises", ProgramKind::panel};

// Adds a country.
inline constexpr Program<void()> tpaises{"tpaises", ProgramKind::form};

// Edits a country.
inline constexpr Program<void(int country)> tppais{"tppais", ProgramKind::form};

// Chooses a country.
inline constexpr Program<void(int& country)> wselpais{"wselpais", ProgramKind::prompt};

// Prints the countries.
inline constexpr Program<void()> wrpaises{"wrpaises", ProgramKind::panel};

// The list of departments.
inline constexpr Program<void()> wdeparta{"wdeparta", ProgramKind::panel};

// Adds ("INS"), edits ("UPD") or deletes ("DLT") a department.
inline constexpr Program<void(int department, const Text& mode)> tpdep{"tpdep", ProgramKind::form};

// Chooses a department.
inline constexpr Program<void(int& department)> wseldpto{"wseldpto", ProgramKind::prompt};

// Prints the departments.
inline constexpr Program<void()> wrdepart{"wrdepart", ProgramKind::panel};

// The list of localities.
inline constexpr Program<void()> wlocalid{"wlocalid", ProgramKind::panel};

// Adds a locality.
inline constexpr Program<void()> tlocali{"tlocali", ProgramKind::form};

// Edits a locality.
inline constexpr Program<void(int locality)> tploc{"tploc", ProgramKind::form};

// Chooses a locality.
inline constexpr Program<void(int& locality)> wselloc{"wselloc", ProgramKind::prompt};

// Prints the localities.
inline constexpr Program<void()> wrlocali{"wrlocali", ProgramKind::panel};

}  // namespace qev
