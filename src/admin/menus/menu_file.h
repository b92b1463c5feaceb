// Menu files. Each option is a group of six tokens: menu code, menu name, option number, caption, help text and
// program field. The file is UTF-8 or, failing that, Latin-1.
#pragma once

#include <functional>

#include "platform/core/workstation.h"
#include "schema/menus.h"

namespace qev {

// Stores each option under the first free number of its menu from the one given, with the menu if it is new and the
// supervisor's right, in one transaction. A bad group is a Failure that names it; those before it stay stored.
void load_menu_file(Workstation& ws, const Text& path, const std::function<bool(const Opcion&)>& wanted = {});

}  // namespace qev
