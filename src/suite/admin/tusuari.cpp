// Edits a user: the name, the retirement, and a password to be changed at the next log-in.
#include "admin/users/supervisor_rules.h"
#include "suite/admin/chosen_user.h"
#include "suite/admin/user_form.h"

namespace qev::suite {

void tusuari(Workstation& ws, int code) {
    require_may_edit_users(session_user(ws));
    run_user_form(ws, "TUsuari", given_or_chosen_user(ws, code).usuacod);
}

}  // namespace qev::suite
