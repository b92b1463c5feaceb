// A list of pairs of an option and a user, in which the supervisor grants and revokes rights.
#pragma once

#include "platform/screens/list_panel.h"
#include "schema/menus.h"
#include "schema/users.h"

namespace qev::suite {

struct Permission {
    Opcion option;
    int user{};
    Text user_name;
    bool granted{};
};

// The option column, the option's own columns, and the actions. Call it after the filters.
void add_permission_columns(ListPanel<Permission>& list);

// Each option with each user, and whether that user holds it.
std::vector<Permission> permissions_of(Database& db, const std::vector<Opcion>& options,
                                       const std::vector<Usuari>& users);

}  // namespace qev::suite
