// Revokes a right, if the user holds it.
#include "platform/core/workstation.h"
#include "platform/tables/database.h"
#include "schema/menus.h"

namespace qev::suite {

void pdlright(Workstation& ws, int menu, int option, int user) {
    const RecordLock lock = ws.db.lock_current_record(rights, {menu, option, user});
    ws.db.remove(rights, menu, option, user);
}

}  // namespace qev::suite
