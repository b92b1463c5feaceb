// The options on which a user holds a right.
#pragma once

#include "platform/tables/database.h"
#include "schema/menus.h"

namespace qev {

struct HeldOption {
    Opcion option;
    int favourite_position{};
};

// By favourite position, those that are no favourites first. A right whose option is gone is left out.
std::vector<HeldOption> options_held_by(Database& db, int user);

}  // namespace qev
