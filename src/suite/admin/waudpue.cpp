// One workstation's audit trail. Given no name, that of this one.
#include "platform/tables/database.h"
#include "suite/admin/trail_browser.h"

namespace qev::suite {

void waudpue(Workstation& ws, const Text& workstation) {
    const Text name = is_blank(workstation) ? ws.name : workstation;
    browse_trail(ws, "WAudPue", "Auditoría del Puesto", name, ws.db.walk(audito).where(&Audito::logiwkst, name));
}

}  // namespace qev::suite
