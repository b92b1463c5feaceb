// The menu form on one menu.
#include "admin/menus/menu_form.h"

namespace qev::suite {

void tmenus3(Workstation& ws, int menu) {
    run_menu_form(ws, "TMenus3", menu);
}

}  // namespace qev::suite
