// Adds a user, with a first password to be changed at the first log-in.
#include "admin/users/supervisor_rules.h"
#include "suite/admin/user_form.h"

namespace qev::suite {

void wnewusua(Workstation& ws) {
    require_may_add_users(session_user(ws));
    run_user_form(ws, "WNewUsua", 0);
}

}  // namespace qev::suite
