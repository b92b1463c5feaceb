// Chooses a user's favourites among the options that the user may run. Given no user, those of the one logged in.
#include <algorithm>

#include "admin/menus/held_options.h"
#include "admin/users/supervisor_rules.h"
#include "platform/screens/list_panel.h"
#include "programs/startup.h"
#include "startup/menu_options.h"
#include "suite/admin/chosen_user.h"

namespace qev::suite {
namespace {

// The favourites in their order, and then the other options that run a program.
std::vector<HeldOption> candidates(Database& db, int user) {
    // Reading everything the user holds first and filtering here leaves the order that
    // options_held_by gave untouched for the next step.
    std::vector<HeldOption> rows = options_held_by(db, user);
    std::erase_if(rows,
                  [](const HeldOption& row) { return option_kind(row.option.menuoptprg) != OptionKind::program; });
    // The partition has to be stable, since the rows are not sorted here. Positions 0, 1, 0, 2
    // come out as 1, 2, 0, 0, each group in the order it was read.
    std::ranges::stable_partition(rows, [](const HeldOption& row) { return row.favourite_position > 0; });
    return rows;
}

}  // namespace

void wfavman(Workstation& ws, int code) {
    const int actor = session_user(ws);
    // Code 0 makes actor and user the same person. The check that follows gets both, before
    // anything of that user is read for the list.
    const int user = code == 0 ? actor : code;
    require_may_see_favourites(actor, user);

    ListPanel<HeldOption> list{ws,
                               {.id = "WFavMan",
                                .caption = "Favoritos del Usuario",
                                .help_topic = 40056,
                                .header = Header::login,
                                .banner = code_and_name(ws.db.find_or_blank(usuari, user))}};
    // Runs again at each reload, so a favourite just added or removed changes group on the screen.
    list.rows([&] { return candidates(ws.db, user); });
    list.option_column();
    list.column("Nombre", text(30), [](const HeldOption& row) { return row.option.menuoptnom; });
    list.column("Programa", text(8), [](const HeldOption& row) { return row.option.menuoptprg; });
    list.column("Favorito", text(2), [](const HeldOption& row) { return row.favourite_position > 0 ? "Si" : ""; });
    list.note("1 = Agregar a Favoritos, 4 = Quitar de Favoritos");

    // Adding and removing both end here and differ only in the position passed. On an empty list
    // nothing is stored.
    const auto place_at = [&](int position) {
        const Opcion option = list.current().option;
        if (!list.is_empty()) paddfavo(ws, option.menucod, option.menuopt, user, position);
    };
    // An option that is already a favourite is left alone, so adding it again does not give it a
    // new position.
    const auto add = [&] {
        if (list.current().favourite_position == not_a_favourite) place_at(new_favourite_position);
    };
    const auto remove = [&] { place_at(not_a_favourite); };
    list.option('1', add);
    list.option('4', remove);
    list.unknown_option_says("Opción Desconocida");
    // The typed options and the commands share the same closures, so both ways follow the same
    // rules.
    list.on(command::add, add).tooltip("1 = Agregar a Favoritos").then(Reload::keeping_row);
    list.on(command::remove, remove).tooltip("4 = Quitar de Favoritos").then(Reload::keeping_row);
    list.run();
}

}  // namespace qev::suite
