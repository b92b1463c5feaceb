// Clears this workstation's document marker.
#include "platform/core/workstation.h"
#include "platform/tables/database.h"
#include "schema/users.h"

namespace qev::own {

void plimpiar(Workstation& ws) {
    // Locked before the read, so that the row compared and updated below is the one read under the
    // lock. A workstation without a row is left alone.
    const RecordLock lock = ws.db.lock_current_record(login, {ws.name});
    const auto before = ws.db.find(login, ws.name);
    if (!before) return;
    Login after = *before;
    after.wkstdtip.clear();
    after.wkstdnro = 0;
    ws.db.update(login, *before, after);
}

}  // namespace qev::own
