// Grants a right. One that the user holds already keeps its place among the favourites.
#include "platform/core/workstation.h"
#include "platform/tables/database.h"
#include "schema/menus.h"
#include "schema/users.h"

namespace qev::suite {

void pnwright(Workstation& ws, int menu, int option, int user) {
    const RecordLock lock = ws.db.lock_current_record(rights, {menu, option, user});
    ws.db.transaction([&] {
        require(ws.db.exists(opcion, menu, option), "No existe Opción.");
        require(ws.db.exists(usuari, user), "No existe Usuario.");
        ws.db.insert_if_missing(rights, {menu, option, user, not_a_favourite});
    });
}

}  // namespace qev::suite
