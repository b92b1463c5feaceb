// Grants up to three options to whoever holds another. A target left at 0 is no target.
// With no target at all, or with codes that name no option, it grants nothing and answers "N".
#include <algorithm>

#include "platform/core/workstation.h"
#include "platform/tables/database.h"
#include "schema/menus.h"

namespace qev::suite {

void ppropaga(Workstation& ws, int menu1, int menu2, int menu3, int menu4, int option1, int option2, int option3,
              int option4, Text& ok) {
    using Key = std::pair<int, int>;
    std::vector<Key> targets{{menu2, option2}, {menu3, option3}, {menu4, option4}};
    std::erase(targets, Key{0, 0});
    const auto is_stored = [&](const Key& key) { return ws.db.exists(opcion, key.first, key.second); };

    bool sound = false;
    ws.db.transaction([&] {
        sound = !targets.empty() && is_stored({menu1, option1}) && std::ranges::all_of(targets, is_stored);
        if (!sound) return;
        for (const Rights& holder : ws.db.walk(rights).matching(menu1, option1)) {
            for (const auto& [menu, option] : targets) {
                ws.db.insert_if_missing(rights, {menu, option, holder.usuacod, not_a_favourite});
            }
        }
    });
    ok = sound ? "S" : "N";
}

}  // namespace qev::suite
