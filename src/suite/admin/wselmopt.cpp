// Chooses an option. The list starts at the menu given, and the choice may be of another.
#include "platform/screens/list_panel.h"
#include "schema/menus.h"

namespace qev::suite {

void wselmopt(Workstation& ws, int& menu, int& option) {
    PromptPanel<Opcion> prompt{ws, {.id = "WSelMOpt", .caption = "Seleccionar Opción"}};
    Opcion filter{.menucod = menu};
    prompt.field(filter.menucod, "Menú >=", &Opcion::menucod);
    prompt.field(filter.menuoptnom, "Nombre ::", &Opcion::menuoptnom).same_line();
    prompt.rows([&] {
        return ws.db.walk(opcion).from(filter.menucod).where(&Opcion::menuoptnom, Is::containing, filter.menuoptnom);
    });
    prompt.column(&Opcion::menucod, "Menú");
    prompt.column(&Opcion::menuopt, "Opción");
    prompt.column(&Opcion::menuoptnom, "Nombre");
    prompt.column(&Opcion::menuoptprg, "Programa");
    if (const auto chosen = prompt.choose()) {
        menu = chosen->menucod;
        option = chosen->menuopt;
    }
}

}  // namespace qev::suite
