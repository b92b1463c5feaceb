// Menus, their options, and the users' rights on them.
#pragma once

#include "platform/tables/table.h"

namespace qev {

inline constexpr int main_menu = 1;

// A menu.
struct Qevmen {
    int menucod{};
    Text menunom{};
};
extern const Table<Qevmen> qevmen;
inline constexpr Tag<Qevmen> QEVM{"QEVM"};  // key: menucod

// An option of a menu.
struct Opcion {
    int menucod{};
    int menuopt{};
    Text menuoptnom{};  // caption
    Text menuoptprg{};  // a program's name; "M12" opens menu 12, and "Z12" is that menu hidden
    Text menuopthlp{};  // help text
    Text menuoptico{};  // icon; blank for the usual one
};
extern const Table<Opcion> opcion;
inline constexpr Tag<Opcion> OPCI{"OPCI"};  // key: menucod, menuopt

// A user's right to run an option.
struct Rights {
    int menucod{};
    int menuopt{};
    int usuacod{};
    int menutag{};  // position among the user's favourites, lowest first; 0 when it is not one
};
extern const Table<Rights> rights;
inline constexpr Tag<Rights> RIGH{"RIGH"};          // key: menucod, menuopt, usuacod
inline constexpr Tag<Rights> RIGHMUO{"RIGHMUO"};    // menucod, usuacod, menuopt
inline constexpr Tag<Rights> RIGHUSFA{"RIGHUSFA"};  // usuacod, menutag

inline constexpr int not_a_favourite = 0;
inline constexpr int new_favourite_position = 500;

}  // namespace qev
