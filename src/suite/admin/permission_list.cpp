/*
 * Builds the rows of a grid of rights and the actions that change them. permissions_of pairs
 * options with users and marks the pairs already held; add_permission_columns shows them and ties
 * both actions to pnwright and pdlright. The granted mark is a snapshot, so the list must reload
 * after a change to show it.
 */
#include "suite/admin/permission_list.h"

#include <set>

#include "admin/users/supervisor_rules.h"
#include "programs/menus.h"

namespace qev::suite {
namespace {

constexpr Command grant{.name = "Otorgar", .picture = "permisos.bmp"};
constexpr Command revoke{.name = "Quitar", .picture = "Eliminar.bmp"};

// The typed code and the command share one handler, so they make the same checks. The handler
// outlives this call and refers to the list, which must therefore still exist when it runs.
void offer(ListPanel<Permission>& list, const Command& command, char code, const decltype(pnwright)& change) {
    const auto apply = [&list, &change] {
        // An empty list has no current row to act on.
        if (list.is_empty()) return;
        // Checked at the moment of the action, before the right is touched.
        require_may_change_rights(list.context().user);
        const Permission row = list.current();
        change(list.workstation(), row.option.menucod, row.option.menuopt, row.user);
    };
    list.option(code, apply);
    list.on(command, apply)
        .tooltip(Text{"%1 = %2 Permiso"}.arg(QChar{code}).arg(command.name))
        .then(Reload::keeping_row);
}

}  // namespace

void add_permission_columns(ListPanel<Permission>& list) {
    list.option_column();
    list.column("Menú", number(4), [](const Permission& row) { return row.option.menucod; });
    list.column("Opción", number(2), [](const Permission& row) { return row.option.menuopt; });
    list.column("Nombre", text(30), [](const Permission& row) { return row.option.menuoptnom; });
    list.column("Programa", text(8), [](const Permission& row) { return row.option.menuoptprg; });
    list.column("Usuario", text(10), [](const Permission& row) { return row.user_name; });
    list.column("Permitido", text(2), [](const Permission& row) { return row.granted ? "Si" : ""; });

    offer(list, grant, '1', pnwright);
    offer(list, revoke, '4', pdlright);
    list.unknown_option_says("Opción Desconocida");
    list.after_options(Reload::keeping_row);
    list.note("1 = Otorgar, 4 = Quitar. Para ver una opción hace falta también la que abre su menú.");
}

// The result has one row per pair, grouped by option: 200 options and 50 users give 10,000 rows.
std::vector<Permission> permissions_of(Database& db, const std::vector<Opcion>& options,
                                       const std::vector<Usuari>& users) {
    // One pass over the rights fills this set, so the pairs below are tested in memory instead of
    // with a query apiece.
    std::set<std::tuple<int, int, int>> held;
    for (const Rights& right : db.walk(rights)) held.insert({right.menucod, right.menuopt, right.usuacod});

    std::vector<Permission> rows;
    for (const Opcion& option : options) {
        for (const Usuari& user : users) {
            rows.push_back(
                {option, user.usuacod, user.usuanom, held.contains({option.menucod, option.menuopt, user.usuacod})});
        }
    }
    return rows;
}

}  // namespace qev::suite
