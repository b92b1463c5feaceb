/*
 * Keeps a tree of menus in step with the options behind it, and hands each selection to the screen
 * built on it. Nodes enter through add_node, which appends to nodes_ and to the tree together, so
 * one index serves both. Starting the screen runs rebuild, which puts in the root and its menus;
 * opening a node then loads what lies below its children. options_of and on_choice are called
 * without a test, so they must be set before the screen runs, while on_rebuild may stay empty.
 */
#include "startup/menu_console.h"

#include "programs/menus.h"
#include "programs/startup.h"
#include "schema/users.h"

namespace qev {
namespace {

ScreenOptions with_login_band(ScreenOptions options) {
    options.header = Header::login;
    return options;
}

MenuNode fixed_node(MenuNode::Kind kind, const Text& caption, const Text& program_field, const Text& icon) {
    return {kind, {.menuoptnom = caption, .menuoptprg = program_field, .menuopthlp = caption, .menuoptico = icon}};
}

}  // namespace

MenuConsole::MenuConsole(Workstation& ws, ScreenOptions options)
    : Screen{ws, with_login_band(std::move(options))}, menus_{tree("Menúes")} {
    menus_.on_open = [this](int node) {
        ws_.ui.show_status_message(nodes_[node].option.menuopthlp);
        load_grandchildren(node);
    };
    menus_.on_select = [this] {
        const MenuNode& node = nodes_[menus_.selected];
        ws_.ui.show_status_message(node.option.menuopthlp);
        on_choice(node);
    };
    on(command::reload, [this] { rebuild(); });
    on(command::edit_menu, [this] { edit_selected_menu(); });
    on(command::organize_favourites, [this] { wfavorit(ws_); });
    on(command::about, [this] { wabout(ws_); });
    for (const Command& button : {command::reload, command::help, command::exit})
        action(button).command.bar = Bar::none;
}

void MenuConsole::start() {
    bqev(ws_, *this);
    Screen::start();
    rebuild();
}

void MenuConsole::rebuild() {
    menus_.clear();
    nodes_.clear();
    const int root = add_node(
        fixed_node(MenuNode::Kind::root, "Menú Principal", "M" + Text::number(main_menu), "abrir"), Tree::none);
    if (has_favourites_node) {
        menus_.selected = add_node(fixed_node(MenuNode::Kind::favourites, "Favoritos", {}, "favorit"), root);
    }
    for (const Opcion& option : options_of(main_menu)) {
        if (option_kind(option.menuoptprg) == OptionKind::menu) add_node({MenuNode::Kind::option, option}, root);
    }
    menus_.nodes[root].open = true;
    load_grandchildren(root);
    if (on_rebuild) on_rebuild();
}

void MenuConsole::open_selected_node() {
    if (menus_.selected == Tree::none) return;
    menus_.nodes[menus_.selected].open = true;
    load_grandchildren(menus_.selected);
}

int MenuConsole::add_node(MenuNode node, int parent) {
    const Opcion& option = nodes_.emplace_back(std::move(node)).option;
    return menus_.add(option.menuoptnom.trimmed(), option_icon(option), parent);
}

void MenuConsole::load_children(int parent) {
    // A copy, not a reference: add_node appends to nodes_, which may move the node that this text
    // belongs to.
    const Text program_field = nodes_[parent].option.menuoptprg;
    if (!opens_menu(program_field)) return;
    for (const Opcion& option : options_of(child_menu(program_field))) {
        add_node({MenuNode::Kind::option, option}, parent);
    }
}

void MenuConsole::load_grandchildren(int node) {
    // The mark is set before the work, so opening the same node again adds no second set of
    // children.
    if (std::exchange(nodes_[node].grandchildren_loaded, true)) return;
    // Children come after their parent, so the search starts at node + 1. With the root at 0,
    // favourites at 1 and menus at 2 and 3, the bound is 4: what gets loaded under 2 is numbered
    // from 4 on and is not visited. The favourites node has a blank program field and gains
    // nothing.
    const auto loaded = static_cast<int>(nodes_.size());
    for (int child = node + 1; child < loaded; ++child) {
        if (menus_.nodes[child].parent == node) load_children(child);
    }
}

void MenuConsole::edit_selected_menu() {
    require(context().user == supervisor, "Solo el supervisor puede modificar los menúes desde aquí");
    if (menus_.selected == Tree::none) return;
    const Opcion& option = nodes_[menus_.selected].option;
    // A node for "M12" edits menu 12, and one that opens no menu edits the menu it belongs to. The
    // favourites node gives 0, for which nothing opens.
    const int menu = opens_menu(option.menuoptprg) ? child_menu(option.menuoptprg) : option.menucod;
    if (menu != 0) tmenus3(ws_, menu);
}

}  // namespace qev
