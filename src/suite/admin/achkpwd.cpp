// Lists the active users who have no password of their own yet, or have not renewed it in time.
#include "admin/users/user_directory.h"
#include "platform/printing/listing.h"
#include "schema/site.h"
#include "suite/startup/credentials.h"

namespace qev::suite {
namespace {

// Blank when the password is in order.
Text trouble_with_password(const Usuari& user, Date today, int renewal_days) {
    if (is_blank(user.usuapwd)) return "Sin contraseña";
    if (user.usuapwdfec.is_empty()) return "Nunca modificada";
    if (!password_is_overdue(user, today, renewal_days)) return {};
    return Text{"Vencida: tiene %1 días"}.arg(today - user.usuapwdfec);
}

}  // namespace

void achkpwd(Workstation& ws) {
    const int days = ws.db.find_or_blank(implim, site_key).sisdiaspwd;
    const auto trouble = [&](const Usuari& user) { return trouble_with_password(user, ws.today(), days); };
    std::vector<Usuari> users = active_users(ws.db);
    std::erase_if(users, [&](const Usuari& user) { return trouble(user).isEmpty(); });

    Listing<Usuari> listing{ws, "Contraseñas no Modificadas", Output::screen};
    listing.subtitle(days > 0 ? Text{"Deben renovarse cada %1 días"}.arg(days) : "Las contraseñas no vencen");
    listing.column("Código", &Usuari::usuacod);
    listing.column("Nombre", &Usuari::usuanom);
    listing.column("Último Cambio", &Usuari::usuapwdfec);
    listing.column("Estado", trouble, text(30));
    listing.run(users);
}

}  // namespace qev::suite
