#include "maintenance/table_upgrade.h"

#include "maintenance/company_backup.h"
#include "platform/tables/database.h"
#include "schema/users.h"
#include "startup/workstation_claim.h"

namespace qev {

std::vector<Text> upgrade_company(Workstation& ws) {
    const std::vector<const TableSchema*> tables = declared_tables();
    if (!ws.db.lacks_any(tables)) return {};
    std::vector<RecordLock> claims;
    if (ws.db.has_table(login)) claims = claim_every_workstation_name(ws);
    const Text copy = back_up_company(ws);
    ws.ui.show_status_message("Reorganizando las tablas ...");
    std::vector<Text> lines = ws.db.upgrade(tables);
    ws.ui.show_status_message({});
    lines.push_back("Copia de seguridad previa: " + copy);
    return lines;
}

}  // namespace qev
