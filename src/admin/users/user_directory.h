// The users, as lists and listings need them.
#pragma once

#include <map>

#include "platform/screens/list_panel.h"
#include "schema/users.h"

namespace qev {

// Every user's name, read once, for rows that hold only the code.
class UserNames {
public:
    explicit UserNames(Database& db);

    // Blank for a code that no user has.
    Text of(int user) const;

private:
    std::map<int, Text> names_;
};

// Those with a name who have not been retired, by code.
std::vector<Usuari> active_users(Database& db);

// The filters by code, name and state, and the rows that they admit.
void filter_users(ListPanel<Usuari>& list, Text name_label);

}  // namespace qev
