// Menus, options and rights.
#pragma once

#include "platform/core/program.h"

namespace qev {

// The list of menus.
inline constexpr Program<void()> wmenus{"wmenus", ProgramKind::panel};

// Menus, with their options and the users of each.
inline constexpr Program<void()> tmenus{"tmenus", ProgramKind::form};

// tmenus on a new menu.
inline constexpr Program<void()> tmenus2{"tmenus2", ProgramKind::form};

// tmenus on one menu.
inline constexpr Program<void(int menu)> tmenus3{"tmenus3", ProgramKind::form};

// Chooses a menu.
inline constexpr Program<void(int& menu)> wselmenu{"wselmenu", ProgramKind::prompt};

// Chooses an option of a menu.
inline constexpr Program<void(int& menu, int& option)> wselmopt{"wselmopt", ProgramKind::prompt};

// Lists the menus.
inline constexpr Program<void(Output output)> rmenus{"rmenus", ProgramKind::report};

// Asks for a menu file and loads it.
inline constexpr Program<void()> pcargame{"pcargame", ProgramKind::procedure};

// The console of rights by option.
inline constexpr Program<void()> wvqev2{"wvqev2", ProgramKind::panel};

// The rights on one menu's options.
inline constexpr Program<void(int menu)> wrights2{"wrights2", ProgramKind::panel};

// Grants a right, unless the user has it.
inline constexpr Program<void(int menu, int option, int user)> pnwright{"pnwright", ProgramKind::procedure, false};

// Revokes a right, if the user has it.
inline constexpr Program<void(int menu, int option, int user)> pdlright{"pdlright", ProgramKind::procedure, false};

// Asks for a user, and grants that user all the supervisor's rights.
inline constexpr Program<void()> pgiveall{"pgiveall", ProgramKind::procedure};

// The wizard that propagates rights.
inline constexpr Program<void()> wpropaga{"wpropaga", ProgramKind::panel};

// Grants the other three options to whoever has the first. Ok goes in as "S", and stays so on success.
inline constexpr Program<void(int menu1, int menu2, int menu3, int menu4, int option1, int option2, int option3,
                              int option4, Text& ok)>
    ppropaga{"ppropaga", ProgramKind::procedure, false};

// Clears this workstation's document marker.
inline constexpr Program<void()> plimpiar{"plimpiar", ProgramKind::procedure};

}  // namespace qev
