/*
 * Checks who a user is and has him renew his password when due. Typed credentials are matched
 * against the active users by name or code, and then by password. A renewal first works out its
 * reason; a blank reason lets the user go on, and any other opens the panel that asks for the new
 * password and stores it.
 */
#include "suite/startup/credentials.h"

#include "platform/core/password.h"
#include "platform/screens/parameter_panel.h"
#include "platform/tables/database.h"
#include "schema/site.h"

namespace qev {
namespace {

// Unless somebody has changed it since `user` was read.
void store_password(Workstation& ws, const Usuari& user, const Text& password) {
    // Hashing comes before the transaction, so that its cost does not lengthen it.
    const Text hash = hash_password(password);
    ws.db.transaction([&] {
        const std::optional<Usuari> stored = ws.db.find(usuari, user.usuacod);
        // The stored hash is compared with the one read earlier; if they differ, the failure
        // leaves the newer password in place.
        require(stored && stored->usuapwd == user.usuapwd, "La contraseña fue cambiada desde otro puesto");
        Usuari changed = *stored;
        changed.usuapwd = hash;
        // A date here also ends the provisional state, which reason_to_renew recognises by an
        // empty date.
        changed.usuapwdfec = ws.today();
        ws.db.update(usuari, *stored, changed);
    });
}

// Blank when there is none.
Text reason_to_renew(Workstation& ws, const Usuari& user) {
    // The order matters: without a password or a date there is no age to measure, so those cases
    // are settled before the overdue test.
    if (is_blank(user.usuapwd)) return "Elija su contraseña. Sin ella no podrá volver a ingresar.";
    if (user.usuapwdfec.is_empty()) return "Su contraseña es provisoria. Elija una propia.";
    const int days = ws.db.find_or_blank(implim, site_key).sisdiaspwd;
    return password_is_overdue(user, ws.today(), days) ? "Su contraseña ha vencido. Elija una nueva." : "";
}

}  // namespace

Field& password_field(Screen& screen, Text& password, Text label) {
    return screen.field(password, std::move(label), text(longest_password)).secret().shown_width(20);
}

Field& credential_fields(Screen& screen, Credentials& typed) {
    Field& user = screen.field(typed.user, "Usuario", &Usuari::usuanom).capitals().shown_width(20);
    password_field(screen, typed.password, "Contraseña");
    return user.tooltip("Nombre o código del usuario");
}

bool Credentials::names(const Usuari& candidate) const {
    const Text name = user.trimmed();
    // A blank entry names nobody, even a user whose own name is blank. The code must be typed as
    // the number is written: "7" names user 7, "07" does not.
    return !name.isEmpty() &&
           (name == in_capitals(candidate.usuanom.trimmed()) || name == Text::number(candidate.usuacod));
}

std::optional<Usuari> authenticate(Database& db, const Credentials& typed) {
    std::vector<Usuari> candidates = db.walk(usuari).where(&Usuari::usuafecbaj, Date{}).all();
    // More than one user can remain, as one's name may be another's code; the password then
    // decides.
    std::erase_if(candidates, [&](const Usuari& user) { return !typed.names(user); });
    // An unknown name takes as long to refuse as a wrong password.
    if (candidates.empty()) candidates.emplace_back();
    for (const Usuari& user : candidates) {
        if (password_matches(user.usuapwd, typed.password)) return user;
    }
    return std::nullopt;
}

bool choose_password(Workstation& ws, const Usuari& user, const Text& reason, OldPassword old) {
    Text present, chosen, repeated;
    ParameterPanel panel{
        ws, {.id = "PChgPwd", .caption = "Cambio de Contraseña", .help_topic = 40901, .banner = user.usuanom}};
    panel.note(reason).picture("password");
    if (old == OldPassword::ask) {
        password_field(panel, present, "Contraseña actual").rule([&] {
            require(password_matches(user.usuapwd, present), "Contraseña incorrecta");
        });
    }
    Field& first_try = password_field(panel, chosen, "Contraseña nueva");
    first_try.required("La contraseña no puede quedar vacía").rule([&] {
        // A user without a password has nothing to differ from, so the comparison is skipped.
        require(is_blank(user.usuapwd) || !password_matches(user.usuapwd, chosen),
                "La contraseña nueva debe ser distinta de la actual");
    });
    password_field(panel, repeated, "Repítala");
    panel.check([&] {
        // Both entries are emptied before they are compared, so a mismatch leaves the fields blank
        // for another try.
        const Text password = std::exchange(chosen, {});
        const bool alike = std::exchange(repeated, {}) == password;
        // The focus moves before the check, because a failed check leaves this function at once.
        panel.put_focus(first_try);
        require(alike, "Las contraseñas no coinciden");
        store_password(ws, user, password);
    });
    return panel.ask();
}

bool password_is_overdue(const Usuari& user, Date today, int renewal_days) {
    // The last day still counts as valid: with 30 days, a password set on 1 March is good on 31
    // March and overdue on 1 April. Zero days or fewer switch expiry off.
    return renewal_days > 0 && today - user.usuapwdfec > renewal_days;
}

bool renew_password_if_due(Workstation& ws, const Usuari& user) {
    const Text reason = reason_to_renew(ws, user);
    // The panel opens only when there is a reason, and does not ask for the old password.
    return reason.isEmpty() || choose_password(ws, user, reason, OldPassword::known);
}

}  // namespace qev
