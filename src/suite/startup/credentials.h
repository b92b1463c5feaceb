// Telling who is at the keyboard, and letting him choose a password.
#pragma once

#include "platform/screens/screen.h"
#include "schema/users.h"

namespace qev {

// The one answer to an unknown user, a retired one and a wrong password.
inline constexpr auto wrong_credentials = "Usuario o contraseña incorrectos";

struct Credentials {
    Text user;  // his name, or his code
    Text password;

    bool names(const Usuari& candidate) const;
};

Field& password_field(Screen& screen, Text& password, Text label);
// Adds the two fields, and answers the first.
Field& credential_fields(Screen& screen, Credentials& typed);

// The active user whose password was typed. A user without a password is nobody.
std::optional<Usuari> authenticate(Database& db, const Credentials& typed);

// Asks twice for a new password, saying why, and stores it. Answers false when the user leaves without one.
enum class OldPassword { ask, known };
bool choose_password(Workstation& ws, const Usuari& user, const Text& reason, OldPassword old);

// With no `renewal_days`, passwords last for ever.
bool password_is_overdue(const Usuari& user, Date today, int renewal_days);

// Answers whether the user may go on: his password is his own and not overdue, or he has just chosen another.
bool renew_password_if_due(Workstation& ws, const Usuari& user);

}  // namespace qev
