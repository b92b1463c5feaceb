// Menus, the options of each, and the users allowed on each option.
#include "admin/menus/menu_form.h"
#include "platform/screens/transaction_form.h"
#include "schema/menus.h"
#include "schema/users.h"

namespace qev {

// A menu of 0 leaves the menu code open for typing; another number ties the form to that menu. The
// three levels nest as menu, option and user.
void run_menu_form(Workstation& ws, const char* id, int menu) {
    TransactionForm form{ws, {.id = id, .caption = "Menus", .help_topic = 16, .header = Header::login}};
    auto& menus = form.level(qevmen);
    menus.key(&Qevmen::menucod, "Menú").fixed_unless_zero(menu);
    menus.field(&Qevmen::menunom, "").same_line();
    // Deletion differs by level: a menu is refused while options point to it, but an option takes
    // its rights along, so none is left for an option that is gone.
    menus.refuse_deletion_while(opcion, {&Opcion::menucod}, " Opcion ");

    auto& options = form.level(opcion, &menus);
    options.key(&Opcion::menuopt, "Opción");
    options.field(&Opcion::menuoptnom, "").same_line().tooltip("Nombre de la Opción");
    options.field(&Opcion::menuoptprg, "").same_line().tooltip("Programa, o M y el número de un menú");
    options.deletion_asks_for_all(" Opcion ");
    options.deletion_takes(rights);

    // As a child of the option level, the grid asks only for the user; menu and option come from
    // the levels above.
    auto& users = form.grid(rights, &options);
    users.key(&Rights::usuacod, " Usuarios ").help(0).refers_to(usuari, "No existe Usuario.");
    form.run();
}

namespace own {

void tmenus(Workstation& ws) {
    run_menu_form(ws, "TMenus", 0);
}

}  // namespace own
}  // namespace qev
