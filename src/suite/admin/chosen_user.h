// For the programs that work on one user, and that a menu option starts without one.
#pragma once

#include "platform/tables/database.h"
#include "programs/users.h"
#include "schema/users.h"

namespace qev::suite {

// The user given or, for 0, the one that the prompt returns. Leaving the prompt cancels the program.
inline Usuari given_or_chosen_user(Workstation& ws, int code) {
    if (code == 0) wselusua(ws, code);
    if (code == 0) throw Cancelled{};
    const auto user = ws.db.find(usuari, code);
    require(user.has_value(), "No existe Usuario.");
    return *user;
}

// "7 - MARTA"
inline Text code_and_name(const Usuari& user) {
    return Text::number(user.usuacod) + " - " + user.usuanom;
}

}  // namespace qev::suite
