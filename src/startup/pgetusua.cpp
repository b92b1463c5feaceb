// The user logged in at this workstation.
#include "platform/tables/database.h"
#include "programs/startup.h"
#include "schema/users.h"

namespace qev::own {

void pgetusua(Workstation& ws, int& user, Text& user_name) {
    if (const auto here = ws.db.find(login, ws.name)) user = here->wkstusua;
    if (const auto row = ws.db.find(usuari, user)) user_name = row->usuanom;
}

}  // namespace qev::own
