// The choosers of the liquidation and advances menus: the options of a menu that the user holds, or 0.
#include "platform/screens/list_panel.h"
#include "schema/menus.h"

namespace qev::suite {
namespace {

// Only what the user was granted is offered, for these menus run payroll steps and lift blocks.
void choose_held_option(Workstation& ws, const char* id, Text caption, int menu, int& option, int user) {
    PromptPanel<Opcion> prompt{ws, {.id = id, .caption = std::move(caption)}};
    prompt.rows([&] {
        std::vector<Opcion> held;
        for (const Rights& right : ws.db.walk(rights, RIGHMUO).matching(menu, user)) {
            if (const auto found = ws.db.find(opcion, menu, right.menuopt)) held.push_back(*found);
        }
        return held;
    });
    prompt.column(&Opcion::menuopt, "Nro.");
    prompt.column(&Opcion::menuoptnom, "Opción");
    const auto chosen = prompt.choose();
    option = chosen ? chosen->menuopt : 0;
}

}  // namespace

void wolimenu(Workstation& ws, int menu, int& option, int& user, Text& /*user_name*/) {
    choose_held_option(ws, "WOLiMenu", "Operaciones de Liquidación", menu, option, user);
}

void wrlimenu(Workstation& ws, int menu, int& option, int& user, Text& /*user_name*/) {
    choose_held_option(ws, "WRLiMenu", "Reportes de Liquidación", menu, option, user);
}

void wradmenu(Workstation& ws, int menu, int& option, int& user, Text& /*user_name*/) {
    choose_held_option(ws, "WRAdMenu", "Reportes de Adelantos", menu, option, user);
}

}  // namespace qev::suite
