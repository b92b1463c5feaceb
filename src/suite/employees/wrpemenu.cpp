// The options of a menu that the user holds rights on, as a prompt: the one chosen, or 0.
#include "platform/screens/list_panel.h"
#include "schema/menus.h"

namespace qev::suite {

void wrpemenu(Workstation& ws, int menu, int& entry, int& user, Text& /*user_name*/) {
    PromptPanel<Opcion> prompt{ws, {.id = "WRpeMenu", .caption = "Reportes de Personal", .help_topic = 40181}};
    prompt.rows([&] {
        std::vector<Opcion> held;
        for (const Rights& right : ws.db.walk(rights, RIGHMUO).matching(menu, user)) {
            if (const auto option = ws.db.find(opcion, menu, right.menuopt)) held.push_back(*option);
        }
        return held;
    });
    prompt.column(&Opcion::menuopt, "Nro.");
    prompt.column(&Opcion::menuoptnom, "Reporte");
    const auto chosen = prompt.choose();
    entry = chosen ? chosen->menuopt : 0;
}

}  // namespace qev::suite
