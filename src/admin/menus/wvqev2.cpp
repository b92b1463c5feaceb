// The rights console: for the option chosen in the tree, the users who hold it and those who do not.
#include "admin/users/supervisor_rules.h"
#include "admin/users/user_directory.h"
#include "programs/menus.h"
#include "startup/menu_console.h"

namespace qev::own {
namespace {

// A list of users, with the code behind each entry.
struct UserList {
    // A reference: the tree belongs to the console, which therefore has to outlive this list.
    Tree& entries;
    // Runs parallel to the entries: codes[i] is the user shown at position i. Entries are added
    // and cleared only through the methods below, or the two fall out of step.
    std::vector<int> codes;

    void clear() {
        entries.clear();
        codes.clear();
    }
    void add(const Usuari& user, const Text& icon) {
        entries.add(user.usuanom, icon);
        codes.push_back(user.usuacod);
    }
    // Turns the selected position into a user code, or nothing when no entry is selected.
    std::optional<int> selected() const {
        return entries.selected == Tree::none ? std::nullopt : std::optional{codes[entries.selected]};
    }
};

// Sorts the active users by whether they have a rights row for the option. With rows for user 5
// (menutag 0) and user 8 (menutag 2), 5 gets the "key" icon, 8 gets "favorit", and user 9 goes to
// denied. Retired users appear in neither list, even if they still have a row.
void load_lists(Database& db, int menu, int option, UserList& allowed, UserList& denied) {
    // From user code to menutag. Being in the map is what counts as holding the right; a menutag
    // above 0 only changes the icon.
    std::map<int, int> positions;
    for (const Rights& right : db.walk(rights).matching(menu, option)) positions[right.usuacod] = right.menutag;

    allowed.clear();
    denied.clear();
    for (const Usuari& user : active_users(db)) {
        const auto held = positions.find(user.usuacod);
        if (held == positions.end()) {
            denied.add(user, "no");
        } else {
            allowed.add(user, held->second > 0 ? "favorit" : "key");
        }
    }
}

// For an option that opens a menu, offers to revoke that menu's options too, though not those of its own children.
void revoke(Workstation& ws, int menu, int option, int user) {
    const Text program_field = ws.db.find_or_blank(opcion, menu, option).menuoptprg;
    // The right on the option itself goes first and outside the transaction below, so it stays
    // revoked when the user answers no to the question.
    pdlright(ws, menu, option, user);
    if (!opens_menu(program_field)) return;
    if (!ws.ui.ask_confirmation("Se ha quitado un Menú de Opciones\nQuitar todas las opciones subordinadas?",
                                Answer::yes)) {
        return;
    }
    // One transaction covers the subordinate options, so they are revoked together or not at all.
    ws.db.transaction([&] {
        // Goes one level down: for an option that opens menu 12, it visits the options of menu 12.
        // One of those that opens a further menu loses its own right, but that menu is not
        // entered.
        for (const Opcion& child : ws.db.walk(opcion).matching(child_menu(program_field))) {
            pdlright(ws, child.menucod, child.menuopt, user);
        }
    });
}

}  // namespace

void wvqev2(Workstation& ws) {
    MenuConsole console{ws, {.id = "Wvqev2", .caption = "Permisos por Opciones", .help_topic = 40430}};
    UserList allowed{console.tree("Permitido").same_line()};
    UserList denied{console.tree("Denegado").same_line()};
    const int actor = console.context().user;

    // The option of the lists, which outlive a rebuilt tree.
    int menu = 0, option = 0;
    console.options_of = [&](int parent) { return ws.db.walk(opcion).matching(parent).all(); };
    console.on_choice = [&](const MenuNode& node) {
        menu = node.option.menucod;
        option = node.option.menuopt;
        load_lists(ws.db, menu, option, allowed, denied);
    };

    // Shared by both lists: change is pnwright for a denied user and revoke for an allowed one,
    // called with the same arguments.
    const auto change_selected = [&](const UserList& list, const auto& change) {
        const std::optional<int> user = list.selected();
        if (!user) return;
        // For an actor other than the supervisor nothing is changed, and the double list is merely
        // read again.
        if (actor == supervisor) attempt(ws.ui, [&] { change(ws, menu, option, *user); });
        // Reads the tables again instead of moving the entry by hand, so the lists show what was
        // really stored. This rebuilds the list that was passed in, which is why the user's code
        // was taken out beforehand.
        load_lists(ws.db, menu, option, allowed, denied);
    };
    denied.entries.on_activate = [&] { change_selected(denied, pnwright); };
    allowed.entries.on_activate = [&] { change_selected(allowed, revoke); };

    allowed.entries.on_right_click = [&] {
        const std::optional<int> user = allowed.selected();
        if (!user) return;
        attempt(ws.ui, [&] {
            // The supervisor may do this for the selected user, and other users only for
            // themselves. The rule runs first, so a refusal keeps the offer from opening.
            require_may_change_favourites(actor, *user);
            offer_as_favourite(ws, menu, option, *user);
        });
    };
    console.on(command::toggle_favourite, [&] {
        // Unlike the right click, this works on the actor's own favourites. The selection in the
        // allowed list has to exist, but whose entry it is does not matter.
        if (allowed.selected() && option != 0) offer_as_favourite(ws, menu, option, actor);
    });
    console.run();
}

}  // namespace qev::own
