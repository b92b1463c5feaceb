// Whether the user logged in holds a level of a rights code; 0 when not.
#include "platform/tables/database.h"
#include "programs/journal.h"
#include "programs/startup.h"
#include "schema/menus.h"

namespace qev::suite {

// A rights code is a hidden menu and its levels are the options, so the ordinary rights screens maintain them.
void ptienepe(Workstation& ws, int code, int level, int& allowed) {
    int user = 0;
    Text user_name;
    pgetusua(ws, user, user_name);
    allowed = ws.db.exists(rights, code, level, user) ? 1 : 0;
}

}  // namespace qev::suite
