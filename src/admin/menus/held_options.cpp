/*
 * Joins a user's rights to their options in memory: one walk maps the options by menu and number,
 * and each right is then looked up there.
 */
#include "admin/menus/held_options.h"

#include <map>

namespace qev {

std::vector<HeldOption> options_held_by(Database& db, int user) {
    std::map<std::pair<int, int>, Opcion> options;
    for (const Opcion& option : db.walk(opcion)) options[{option.menucod, option.menuopt}] = option;

    std::vector<HeldOption> held;
    // The result keeps the order of this index.
    for (const Rights& right : db.walk(rights, RIGHUSFA).matching(user)) {
        const auto found = options.find({right.menucod, right.menuopt});
        if (found != options.end()) held.push_back({found->second, right.menutag});
    }
    return held;
}

}  // namespace qev
