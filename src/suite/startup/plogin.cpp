// Records who is logged in at this workstation. A workstation never seen before starts at branch 1.
#include "platform/tables/database.h"
#include "programs/startup.h"
#include "schema/users.h"

namespace qev::suite {

void plogin(Workstation& ws, int user) {
    ws.db.transaction([&] {
        ws.db.insert_if_missing(login, {.logiwkst = ws.name, .wkstdesc = ws.name, .sucucod = 1});
        ws.db.walk(login).matching(ws.name).set_all(&Login::wkstusua, user);
    });
}

}  // namespace qev::suite
