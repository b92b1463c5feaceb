// Who may do what to users, rights and the audit trail. Each rule refuses with a Failure.
//
// A panel applies the rule before it calls a program, and the program applies it again: a menu option can name it too.
#pragma once

#include "platform/core/workstation.h"

namespace qev {

// 0 when nobody is logged in at this workstation.
int session_user(Workstation& ws);

void require_may_add_users(int actor);
void require_may_edit_users(int actor);
void require_may_retire_users(int actor);
// The rule above, and that this user can be retired.
void require_may_retire(Database& db, int actor, int user);
void require_may_change_rights(int actor);
void require_may_see_trail(int actor, int user);
void require_may_see_favourites(int actor, int user);
void require_may_change_favourites(int actor, int user);
void require_may_delete_trail(int actor);

}  // namespace qev
