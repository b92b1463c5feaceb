// One user's audit trail. Given no user, that of the one logged in.
#include "admin/users/supervisor_rules.h"
#include "suite/admin/chosen_user.h"
#include "suite/admin/trail_browser.h"

namespace qev::suite {

void waudito(Workstation& ws, int code) {
    const int actor = session_user(ws);
    const int user = code == 0 ? actor : code;
    require_may_see_trail(actor, user);
    browse_trail(ws, "WAudito", "Auditoría del Usuario", code_and_name(ws.db.find_or_blank(usuari, user)),
                 ws.db.walk(audito).where(&Audito::usuacod, user));
}

}  // namespace qev::suite
