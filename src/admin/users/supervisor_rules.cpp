/*
 * Decides who may act on users, rights, favourites and the audit trail by comparing the actor's
 * code with the supervisor's. Some rules admit the supervisor alone; others also admit users
 * acting on what is their own. A rule that is met simply returns, so callers put it ahead of the
 * action it guards.
 */
#include "admin/users/supervisor_rules.h"

#include "platform/tables/database.h"
#include "programs/startup.h"
#include "schema/users.h"

namespace qev {

// Starts from 0, which pgetusua replaces through its reference argument; the name it also delivers
// is dropped.
int session_user(Workstation& ws) {
    int user = 0;
    Text name;
    pgetusua(ws, user, name);
    return user;
}

void require_may_add_users(int actor) {
    require(actor == supervisor, "No está Autorizado a Ingresar Usuarios");
}

void require_may_edit_users(int actor) {
    require(actor == supervisor, "No está Autorizado a Modificar Usuarios");
}

void require_may_retire_users(int actor) {
    require(actor == supervisor, "No está Autorizado a Eliminar Usuarios");
}

void require_may_retire(Database& db, int actor, int user) {
    require_may_retire_users(actor);
    // Comparing with the supervisor is enough to stop self-removal, as only the supervisor gets
    // past the line before.
    require(user != supervisor, "Ud. No puede Autoeliminarse");
    require(db.find_or_blank(usuari, user).usuafecbaj.is_empty(), "El Cliente ya fue dado de baja");
}

void require_may_change_rights(int actor) {
    require(actor == supervisor, "No está autorizado para modificar permisos de los usuarios");
}

void require_may_see_trail(int actor, int user) {
    require(actor == supervisor || actor == user, "No está Autorizado a ver la Auditoría de Otros Usuarios");
}

void require_may_see_favourites(int actor, int user) {
    require(actor == supervisor || actor == user, "No está Autorizado a ver los Favoritos de Otros Usuarios");
}

void require_may_change_favourites(int actor, int user) {
    require(actor == supervisor || actor == user, "No está Autorizado a modificar los Favoritos de Otros Usuarios");
}

void require_may_delete_trail(int actor) {
    require(actor == supervisor, "Sólo el Supervisor Puede Borrar la Auditoría");
}

}  // namespace qev
