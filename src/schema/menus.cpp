/*
 * Defines menus, their options and the users' rights, joined by menucod and menuopt. An option is
 * identified by its menu and number together.
 */
#include "schema/menus.h"

namespace qev {

const Table<Qevmen> qevmen{
    "qevmen",
    18,
    {
        field(&Qevmen::menucod, "menucod", number(4)),
        field(&Qevmen::menunom, "menunom", text(30)),
    },
    {key(QEVM, {&Qevmen::menucod})},
};

const Table<Opcion> opcion{
    "opcion",
    19,
    {
        field(&Opcion::menucod, "menucod", number(4)),
        field(&Opcion::menuopt, "menuopt", number(2)),
        field(&Opcion::menuoptnom, "menuoptnom", text(30)),
        field(&Opcion::menuoptprg, "menuoptprg", text(8)),
        field(&Opcion::menuopthlp, "menuopthlp", text(70)),
        field(&Opcion::menuoptico, "menuoptico", text(8)),
    },
    {key(OPCI, {&Opcion::menucod, &Opcion::menuopt})},
};

// RIGH lists the users of one option, and RIGHMUO the options of one user within a menu. RIGHUSFA
// sorts a user's rights by position: with 0, 0, 10 and 500, the zeros come first and must be
// passed over to reach the favourites.
const Table<Rights> rights{
    "rights",
    20,
    {
        field(&Rights::menucod, "menucod", number(4)),
        field(&Rights::menuopt, "menuopt", number(2)),
        field(&Rights::usuacod, "usuacod", number(3), 24),
        field(&Rights::menutag, "menutag", number(3)),
    },
    {
        key(RIGH, {&Rights::menucod, &Rights::menuopt, &Rights::usuacod}),
        tag(RIGHMUO, {&Rights::menucod, &Rights::usuacod, &Rights::menuopt}),
        tag(RIGHUSFA, {&Rights::usuacod, &Rights::menutag}),
    },
};

}  // namespace qev
