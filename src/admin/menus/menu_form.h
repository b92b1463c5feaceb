// The form of menus, options and rights, for the programs that open it.
#pragma once

#include "platform/core/workstation.h"

namespace qev {

// A `menu` other than 0 fixes the key, whether or not it is stored.
void run_menu_form(Workstation& ws, const char* id, int menu);

}  // namespace qev
