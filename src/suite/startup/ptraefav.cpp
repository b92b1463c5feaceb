// A user's first 100 favourites, in their order.
#include "platform/tables/database.h"
#include "programs/startup.h"
#include "schema/menus.h"

namespace qev::suite {

// Walks the user's rights through the index, starting past those marked as not favourites, and
// looks up the menu option behind each.
void ptraefav(Workstation& ws, int user, std::vector<Favourite>& favourites) {
    constexpr std::size_t most = 100;
    favourites.clear();
    for (const Rights& right : ws.db.walk(rights, RIGHUSFA).after(user, not_a_favourite).through(user)) {
        const auto option = ws.db.find(opcion, right.menucod, right.menuopt);
        // A right whose option no longer exists is skipped and does not count towards the limit.
        if (option) favourites.push_back({option->menucod, option->menuopt, option->menuoptprg, option->menuoptnom});
        if (favourites.size() == most) break;
    }
}

}  // namespace qev::suite
