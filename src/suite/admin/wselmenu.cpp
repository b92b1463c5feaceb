// Chooses a menu.
#include "platform/screens/list_panel.h"
#include "schema/menus.h"

namespace qev::suite {

void wselmenu(Workstation& ws, int& menu) {
    PromptPanel<Qevmen> prompt{ws, {.id = "WSelMenu", .caption = "Seleccionar Menú"}};
    Text name;
    prompt.field(name, "Nombre ::", &Qevmen::menunom);
    // Refers to the name itself and not to a copy, so a reload searches for the text typed by
    // then.
    prompt.rows([&] { return ws.db.walk(qevmen).where(&Qevmen::menunom, Is::containing, name); });
    prompt.column(&Qevmen::menucod, "Menú");
    prompt.column(&Qevmen::menunom, "Nombre");
    // The chosen code goes straight into the caller's variable.
    prompt.choose(&Qevmen::menucod, menu);
}

}  // namespace qev::suite
