// Gives a user every right of another. It only adds, and passes on no favourites.
#include "admin/menus/held_options.h"
#include "admin/users/supervisor_rules.h"
#include "platform/screens/parameter_panel.h"
#include "programs/menus.h"
#include "programs/users.h"
#include "schema/users.h"

namespace qev::suite {

// The receiver is just the starting value of its field and may be changed in the panel.
void wcopperm(Workstation& ws, int receiver) {
    require_may_change_rights(session_user(ws));

    int model = 0;
    ParameterPanel panel{
        ws, {.id = "WCopPerm", .caption = "Copiar Permisos", .help_topic = 40056, .header = Header::company}};
    // Takes the user by reference because the panel writes the answer into that variable.
    const auto user_field = [&](int& user, const Text& label) {
        panel.field(user, label, &Usuari::usuacod)
            .prompt(wselusua)
            .refers_to(usuari, "No existe Usuario.")
            .shows(usuari, &Usuari::usuanom);
    };
    user_field(model, "Del Usuario");
    user_field(receiver, "Al Usuario");
    panel.check([&] { return model != receiver; }, "Los usuarios deben ser distintos");
    if (!panel.ask()) return;

    // One transaction around the whole copy, so that a failure halfway does not leave the receiver
    // with part of the rights. Rights already held are left as they are by pnwright.
    ws.db.transaction([&] {
        for (const HeldOption& held : options_held_by(ws.db, model)) {
            pnwright(ws, held.option.menucod, held.option.menuopt, receiver);
        }
    });
    ws.ui.show_message_box({.text = "Permisos copiados"});
}

}  // namespace qev::suite
