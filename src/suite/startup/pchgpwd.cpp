// Changes the password of the user logged in, and nobody else's. From a menu it gets no code.
#include "platform/tables/database.h"
#include "programs/startup.h"
#include "suite/startup/credentials.h"

namespace qev::suite {

void pchgpwd(Workstation& ws, int user) {
    int logged_in = 0;
    Text name;
    pgetusua(ws, logged_in, name);
    const std::optional<Usuari> own = ws.db.find(usuari, logged_in);
    require(own && (user == 0 || user == logged_in), "Cada usuario sólo puede cambiar su propia contraseña");
    choose_password(ws, *own, "Digite dos veces su nueva contraseña.",
                    is_blank(own->usuapwd) ? OldPassword::known : OldPassword::ask);
}

}  // namespace qev::suite
