/*
 * Adds or edits a user and, if one is typed, sets an initial password. Before the write it checks
 * the name and the two passwords and makes the hash; during the write it stores that hash apart
 * from the form's own fields.
 */
#include "suite/admin/user_form.h"

#include "platform/core/password.h"
#include "platform/screens/transaction_form.h"
#include "suite/startup/credentials.h"

namespace qev::suite {
namespace {

// Walks upwards from the code after the supervisor's and stops at the first gap; without a gap it
// returns one past the highest. Nothing reserves the code until the form writes it.
int first_free_code(Database& db) {
    int code = supervisor + 1;
    for (const Usuari& user : db.walk(usuari).from(code)) {
        if (user.usuacod != code) break;
        ++code;
    }
    return code;
}

// People log in by name.
void require_unique_name(Database& db, const Usuari& user) {
    // Other active users only: a retired one may share the name, and leaving out the user's own
    // code lets an unchanged name through. Clearing a retirement date brings the check back.
    const auto namesakes = db.walk(usuari)
                               .where(&Usuari::usuanom, user.usuanom)
                               .where(&Usuari::usuafecbaj, Date{})
                               .where(&Usuari::usuacod, Is::different, user.usuacod);
    require(!user.usuafecbaj.is_empty() || !namesakes.any(), "Ya existe un usuario activo con ese nombre");
}

}  // namespace

void run_user_form(Workstation& ws, const char* id, int code) {
    const bool adds = code == 0;
    TransactionForm form{ws, {.id = id, .caption = "Usuario", .help_topic = 40056, .header = Header::company}};
    auto& top = form.record(usuari, adds ? "INS" : "UPD");
    Usuari& user = top.row();
    top.on_new([&] { user.usuacod = adds ? first_free_code(ws.db) : code; });
    top.key(&Usuari::usuacod, "Código").fixed_unless_zero(code).at_least(1, "El código debe ser mayor que cero");
    top.field(&Usuari::usuanom, "Nombre").capitals().required("Debe Ingresar el Nombre");

    // The supervisor cannot be retired, and changes his own password as everybody does, knowing the present one.
    Text password, repeated;
    // For the supervisor both texts stay blank, so no hash is made and the password is kept.
    if (code != supervisor) {
        if (!adds) top.field(&Usuari::usuafecbaj, "Fecha de Baja").tooltip("Vacía para un usuario activo");
        password_field(form, password, "Contraseña inicial");
        password_field(form, repeated, "Repítala");
        form.note(adds ? "El usuario deberá cambiarla al ingresar. Sin contraseña no puede ingresar."
                       : "El usuario deberá cambiarla al ingresar. En blanco, conserva la que tiene.");
    }

    Text hash;  // slow to make, so it is ready before the transaction begins
    // The checks come first, so that a refused form does not wait for the hash.
    top.before_write([&] {
        require_unique_name(ws.db, user);
        require(password == repeated, "Las contraseñas no coinciden");
        hash = is_blank(password) ? Text{} : hash_password(password);
    });
    top.on_write([&](const Usuari*) {
        // No hash means that no password was typed, and the stored one stays.
        if (hash.isEmpty()) return;
        const auto stored = ws.db.walk(usuari).matching(user.usuacod);
        stored.set_all(&Usuari::usuapwd, hash);
        // The empty date marks the password as not yet changed by its owner; achkpwd reports it as
        // "Nunca modificada".
        stored.set_all(&Usuari::usuapwdfec, Date{});
    });
    form.run();
}

}  // namespace qev::suite
