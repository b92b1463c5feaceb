// What the menu console and the rights console share: a tree of menus, loaded one level ahead of what is on view so
// that menus may form cycles; F5, F8, the favourites panel and the about box; and the menu bar that bqev lays out.
//
//   MenuConsole console{ws, {.id = "Wvqev2", .caption = "Permisos por Opciones"}};
//   Tree& allowed = console.tree("Permitido").same_line();
//   console.options_of = [&](int menu) { return ws.db.walk(opcion).matching(menu).all(); };
//   console.on_choice = [&](const MenuNode& node) { ... };
//   console.on(command::toggle_favourite, [&] { ... });
//   console.run();
#pragma once

#include "platform/screens/screen.h"
#include "startup/menu_options.h"

namespace qev {

namespace command {
inline constexpr Command launch{.name = "DobleClick", .key = "F12", .bar = Bar::none};
inline constexpr Command edit_menu{.name = "Modificar Menú", .key = "F8", .bar = Bar::none};
inline constexpr Command show_rights{.name = "Id_ver_permisos", .key = "F11", .bar = Bar::none};
inline constexpr Command organize_favourites{.name = "Id_favoritos", .bar = Bar::none};
inline constexpr Command toggle_favourite{.name = "Id_addfav", .key = "Ctrl+D", .bar = Bar::none};
inline constexpr Command about{.name = "Acerca de", .bar = Bar::none};
}  // namespace command

struct MenuNode {
    enum class Kind { root, favourites, option };

    Kind kind;
    Opcion option;  // the root's is option 0 of menu 0, and opens the main menu
    bool grandchildren_loaded = false;
};

class MenuConsole : public Screen {
public:
    MenuConsole(Workstation& ws, ScreenOptions options);

    // The options of a menu that get a node. Directly under the root, only child menus ever do.
    std::function<std::vector<Opcion>(int menu)> options_of;
    // The user has clicked a node, or moved to it.
    std::function<void(const MenuNode&)> on_choice;
    // After each build of the tree.
    Handler on_rebuild;
    // "Favoritos" is the root's first child, and the node selected after a build.
    bool has_favourites_node = false;

    Tree& menus() { return menus_; }
    void rebuild();

protected:
    void start() override;
    void open_selected_node();

private:
    int add_node(MenuNode node, int parent);
    void load_children(int parent);
    void load_grandchildren(int node);
    void edit_selected_menu();

    Tree& menus_;
    std::vector<MenuNode> nodes_;  // numbered as in the tree
};

}  // namespace qev
