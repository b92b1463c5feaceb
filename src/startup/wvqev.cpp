// The menu console: the user's menus as a tree and, beside it, the options of the one chosen or his favourites.
#include "platform/tables/database.h"
#include "programs/menus.h"
#include "programs/startup.h"
#include "startup/menu_console.h"

namespace qev::own {
namespace {

// Joins the tree of the base class to a list of what can be run. Choosing a node refills the list,
// and listed_ keeps the options behind its rows under the same numbers, so list_.selected also
// indexes listed_.
class UserConsole final : public MenuConsole {
public:
    explicit UserConsole(Workstation& ws)
        : MenuConsole{ws,
                      {.id = "Wvqev",
                       .caption = "Sistema de Menús QEV",
                       .help_topic = 40429,
                       .banner = "QEV 2002 - Sueldos y Contabilidad"}},
          list_{tree("Detalle").same_line()} {
        note("Enter ejecuta   ·   Tab cambia de panel   ·   Ctrl+D agrega o quita un favorito   ·   Esc sale");
        has_favourites_node = true;
        options_of = [this](int menu) { return submenus_held(menu); };
        // A build leaves the favourites node selected, so the list beside it must show the
        // favourites too.
        on_rebuild = [this] { list_favourites(); };
        on_choice = [this](const MenuNode& node) {
            node.kind == MenuNode::Kind::favourites ? list_favourites() : list_menu(child_menu(node.option.menuoptprg));
        };
        menus().on_activate = [this] { enter_selected_menu(); };

        list_.on_select = [this] { show_option_help(); };
        list_.on_activate = [this] { launch_selected(); };
        list_.on_right_click = [this] {
            if (list_.selected != Tree::none) offer_as_favourite(ws_, selected().menucod, selected().menuopt, user());
        };

        on(command::launch, [this] { launch_selected(); });
        on(command::show_rights, [this] { wvqev2(ws_); });
        on(command::toggle_favourite, [this] { toggle_favourite(); });
        // Favourites may have been moved or removed in that panel, so the tree is built again,
        // which also lists them afresh.
        on(command::organize_favourites, [this] {
            wfavorit(ws_);
            rebuild();
        });
        // The capture takes the present handler before on() receives the new one, so toggle runs
        // the earlier action and does not call itself. The focus then goes to the list.
        on(command::panel_id, [this, toggle = action(command::panel_id).handler] {
            toggle();
            put_focus(list_);
        });
    }

private:
    // The focus would not show in a list with nothing selected.
    void go_to(Control& control) override {
        MenuConsole::go_to(control);
        if (&control != &list_ || listed_.empty()) return;
        // Arriving at a filled list selects its first row when none is, and shows that row's help.
        if (list_.selected == Tree::none) list_.selected = 0;
        show_option_help();
    }

    int user() const { return context().user; }
    // With no row selected this is a blank option. toggle_favourite leaves on its option number 0,
    // and launch_option refuses its blank program field.
    Opcion selected() const { return list_.selected == Tree::none ? Opcion{} : listed_[list_.selected]; }

    std::vector<Opcion> submenus_held(int menu) const {
        std::vector<Opcion> options = options_held(ws_.db, menu, user());
        // Hidden menus are dropped here, and list() drops whatever opens a menu, so they appear in
        // neither the tree nor the list.
        std::erase_if(options, [](const Opcion& option) { return option_kind(option.menuoptprg) != OptionKind::menu; });
        return options;
    }

    void list(std::vector<Opcion> options, bool are_favourites) {
        // The filter runs before the options are stored and added, since a row skipped later would
        // shift the numbers that tie list_ to listed_.
        std::erase_if(
            options, [](const Opcion& option) { return opens_menu(option.menuoptprg) || is_blank(option.menuoptnom); });
        listed_ = std::move(options);
        // Remembered for toggle_favourite, which offers to remove from the favourites and to add
        // from a menu.
        lists_favourites_ = are_favourites;
        list_.clear();
        for (const Opcion& option : listed_) list_.add(option.menuoptnom, option_icon(option));
    }

    void list_menu(int menu) { list(options_held(ws_.db, menu, user()), false); }

    void list_favourites() {
        std::vector<Favourite> favourites;
        ptraefav(ws_, user(), favourites);
        std::vector<Opcion> options;
        // Only the two key numbers, the caption and the program are filled in. The icon is
        // therefore the usual one of the option's kind, not the option's own.
        for (const Favourite& one : favourites) options.push_back({one.menu, one.option, one.caption, one.program});
        list(std::move(options), true);
    }

    void enter_selected_menu() {
        open_selected_node();
        // Selecting the node has already filled the list. When the menu holds nothing to run, such
        // as one with submenus only, the focus stays in the tree.
        if (!listed_.empty()) go_to(list_);
    }

    void show_option_help() {
        // Read from the table and not from listed_, because a row that came from the favourites
        // carries no help text.
        if (const auto stored = ws_.db.find(opcion, selected().menucod, selected().menuopt)) {
            ws_.ui.show_status_message(stored->menuopthlp);
        }
    }

    void launch_selected() {
        const Opcion option = selected();
        launch_option(ws_, user(), option.menuoptnom, option.menuoptprg);
    }

    void toggle_favourite() {
        const Opcion option = selected();
        if (option.menuopt == 0) return;
        // Adding changes nothing in the menu on view, so no rebuild follows. Removing does shorten
        // the list of favourites, and only a yes leads to the rebuild.
        if (!lists_favourites_) return offer_as_favourite(ws_, option.menucod, option.menuopt, user());
        if (offer_to_drop_favourite(ws_, option.menucod, option.menuopt, user())) rebuild();
    }

    Tree& list_;
    std::vector<Opcion> listed_;
    bool lists_favourites_ = false;
};

}  // namespace

void wvqev(Workstation& ws) {
    UserConsole{ws}.run();
}

}  // namespace qev::own
