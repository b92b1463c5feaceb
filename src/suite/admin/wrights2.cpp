// The active users' rights on the options of one menu. Anybody may look; only the supervisor changes them.
#include "admin/users/user_directory.h"
#include "programs/menus.h"
#include "suite/admin/permission_list.h"

namespace qev::suite {

void wrights2(Workstation& ws, int menu) {
    ListPanel<Permission> list{
        ws, {.id = "WRights2", .caption = "Derechos del Menú", .help_topic = 40021, .header = Header::login}};
    list.field(menu, "Menú", &Qevmen::menucod).prompt(wselmenu).shows(qevmen, &Qevmen::menunom);
    list.on(command::choose, [&] { list.run_prompt(); }).hidden();
    list.rows([&] { return permissions_of(ws.db, ws.db.walk(opcion).matching(menu).all(), active_users(ws.db)); });
    add_permission_columns(list);
    list.run();
}

}  // namespace qev::suite
