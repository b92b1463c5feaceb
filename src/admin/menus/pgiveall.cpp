// Gives a user every right that the supervisor holds. It only adds, so a cancelled run can be repeated.
#include "admin/menus/held_options.h"
#include "platform/screens/parameter_panel.h"
#include "programs/menus.h"
#include "schema/users.h"

namespace qev::own {

void pgiveall(Workstation& ws) {
    int user = 0;
    ParameterPanel panel{ws, {.id = "PGiveAll", .caption = "giveall", .help_topic = 40931}};
    panel.field(user, "Ingrese el número de usuario", &Usuari::usuacod);
    if (!panel.ask()) return;
    require(ws.db.exists(usuari, user), "No existe el usuario");

    bool cancelled = false;
    for (const HeldOption& held : options_held_by(ws.db, supervisor)) {
        if (ws.ui.check_user_cancel(cancelled)) return;
        pnwright(ws, held.option.menucod, held.option.menuopt, user);
    }
}

}  // namespace qev::own
