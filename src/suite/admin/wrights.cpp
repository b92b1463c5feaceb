// One user's rights, over all the options.
#include "admin/users/supervisor_rules.h"
#include "suite/admin/chosen_user.h"
#include "suite/admin/permission_list.h"

namespace qev::suite {

void wrights(Workstation& ws, int code) {
    // Comes before the user is asked for, so somebody without the right never reaches that choice.
    require_may_change_rights(session_user(ws));
    const Usuari user = given_or_chosen_user(ws, code);

    ListPanel<Permission> list{ws,
                               {.id = "WRights",
                                .caption = "Permisos del Usuario",
                                .help_topic = 40056,
                                .header = Header::login,
                                .banner = code_and_name(user)}};
    // Holds what is typed in the two filter fields. The rows closure refers to it, so it must live
    // as long as the list runs.
    Opcion filter;
    list.field(filter.menucod, "Menú >=", &Opcion::menucod);
    list.field(filter.menuoptnom, "Nombre ::", &Opcion::menuoptnom).same_line();
    list.rows([&] {
        // Typing menu 5 lists the options from menu 5 onwards, not those of menu 5 alone.
        const auto options =
            ws.db.walk(opcion).from(filter.menucod).where(&Opcion::menuoptnom, Is::containing, filter.menuoptnom);
        return permissions_of(ws.db, options.all(), {user});
    });
    add_permission_columns(list);
    list.run();
}

}  // namespace qev::suite
