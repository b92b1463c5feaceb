// The menu form on a new menu, the one after the highest code.
#include "admin/menus/menu_form.h"
#include "platform/tables/database.h"
#include "schema/menus.h"

namespace qev::suite {

void tmenus2(Workstation& ws) {
    const int next = ws.db.walk(qevmen).last().value_or(Qevmen{}).menucod + 1;
    // When the codes run out, the user types a free one.
    run_menu_form(ws, "TMenus2", Value{next}.fits(type_of(&Qevmen::menucod)) ? next : 0);
}

}  // namespace qev::suite
