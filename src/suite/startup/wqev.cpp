// One classic menu: runs the user's options until he chooses a child menu or goes back.
#include "platform/screens/screen.h"
#include "platform/tables/database.h"
#include "programs/startup.h"
#include "startup/menu_options.h"

namespace qev::suite {

// Shows the options that the user holds in one menu and acts on the one he activates. A program is
// launched with the panel still open; a child menu puts its number in `chosen` and closes the
// panel. Leaving by the exit action does not touch `chosen`.
void wqev(Workstation& ws, int menu, int& chosen, int user, const Text&, const Text&) {
    std::vector<Opcion> options = options_held(ws.db, menu, user);
    // Hidden menus go before the tree is filled, since a position in the tree is also the index
    // into `options`.
    std::erase_if(options,
                  [](const Opcion& option) { return option_kind(option.menuoptprg) == OptionKind::hidden_menu; });

    Screen panel{ws, {.id = "Wqev", .caption = "Menúes de QEV", .help_topic = 40902, .header = Header::login}};
    Tree& list = panel.tree(ws.db.find_or_blank(qevmen, menu).menunom);
    for (const Opcion& option : options) list.add(option.menuoptnom, option_icon(option));
    if (!options.empty()) list.selected = 0;

    list.on_select = [&] { ws.ui.show_status_message(options[list.selected].menuopthlp); };
    list.on_activate = [&] {
        // An empty menu has no selection, and so no option to index.
        if (list.selected == Tree::none) return;
        const Opcion& option = options[list.selected];
        if (!opens_menu(option.menuoptprg)) return launch_option(ws, user, option.menuoptnom, option.menuoptprg);
        chosen = child_menu(option.menuoptprg);
        // An option that leads to menu 0 is refused here, before the panel closes.
        require(chosen != 0, "Módulo no Definido");
        panel.close();
    };
    panel.on(command::confirm, list.on_activate).tooltip("Confirma la Opción Seleccionada");
    panel.action(command::exit).tooltip("Vuelve al Menú Anterior");
    panel.run();
}

}  // namespace qev::suite
