// "Reorganizar Tablas": the upgrade of the stored tables, from the menu.
#include <QStringList>

#include "maintenance/table_upgrade.h"
#include "programs/database_maintenance.h"

namespace qev::own {

void preorg(Workstation& ws) {
    const std::vector<Text> lines = upgrade_company(ws);
    if (lines.empty()) {
        ws.ui.show_message_box({.text = "Las tablas ya están al día."});
        return;
    }
    ws.ui.show_message_box({.text = "Tablas reorganizadas.\n" + QStringList{lines.begin(), lines.end()}.join(u'\n')});
}

}  // namespace qev::own
