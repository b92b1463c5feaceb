// Retires a user. The row stays, since the audit trail and the journal name it.
#include "admin/users/supervisor_rules.h"
#include "suite/admin/chosen_user.h"

namespace qev::suite {

void wdelusua(Workstation& ws, int code) {
    const int actor = session_user(ws);
    require_may_retire_users(actor);
    const Usuari user = given_or_chosen_user(ws, code);
    require_may_retire(ws.db, actor, user.usuacod);
    if (!ws.ui.ask_confirmation("Confirma la baja del usuario " + code_and_name(user) + "?")) return;

    const RecordLock lock = ws.db.lock_current_record(usuari, {user.usuacod});
    ws.db.walk(usuari).matching(user.usuacod).set_all(&Usuari::usuafecbaj, ws.today());
}

}  // namespace qev::suite
