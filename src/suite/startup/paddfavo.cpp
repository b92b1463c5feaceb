// Sets the position of a right among its user's favourites. Without the right, nothing changes. Only that user and
// the supervisor may.
#include "admin/users/supervisor_rules.h"
#include "platform/tables/database.h"
#include "programs/startup.h"
#include "schema/menus.h"

namespace qev::suite {

void paddfavo(Workstation& ws, int menu, int option, int user, int position) {
    require_may_change_favourites(session_user(ws), user);
    const RecordLock lock = ws.db.lock_current_record(rights, {menu, option, user});
    ws.db.walk(rights).matching(menu, option, user).set_all(&Rights::menutag, position);
}

}  // namespace qev::suite
