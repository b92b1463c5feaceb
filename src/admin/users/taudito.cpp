// The audit trail a row at a time, by its key alone. Modeless.
#include "admin/users/supervisor_rules.h"
#include "platform/screens/transaction_form.h"
#include "schema/users.h"

namespace qev::own {

void taudito(Workstation& ws) {
    // Kept on the heap because a modeless form outlives this function. Ownership passes to
    // show_modeless at the end, so form must not be used after that.
    auto form = std::make_unique<TransactionForm>(
        ws, ScreenOptions{.id = "TAudito", .caption = "Auditoría", .help_topic = 140});
    form->note("No se utiliza");
    auto& top = form->level(audito);
    top.key(&Audito::audifecha, "Fecha");
    const Audito& event = top.row();
    // The references are checked with the user and workstation in the loaded row, since neither is
    // part of the key.
    top.key(&Audito::audihora, "Hora")
        .refers_to(usuari, "No existe Usuario.", [&event] { return Values{event.usuacod}; })
        .refers_to(login, "No existe Puesto.", [&event] { return Values{event.logiwkst}; });
    // Asks who is logged in at the moment of deletion, not when the form was opened.
    top.before_deletion([&ws] { require_may_delete_trail(session_user(ws)); });

    form->without_buttons();
    form->action(command::panel_id).key("").in_menu("");
    Screen::show_modeless(std::move(form));
}

}  // namespace qev::own
