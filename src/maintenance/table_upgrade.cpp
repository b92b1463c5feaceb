#include "maintenance/table_upgrade.h"

#include <map>

#include "maintenance/company_backup.h"
#include "maintenance/conversion.h"
#include "platform/tables/database.h"
#include "programs/database_maintenance.h"
#include "schema/users.h"
#include "startup/workstation_claim.h"

namespace qev {
namespace {

// The tables whose conversion is a program of its own, by their number in the data model.
const std::map<int, const Program<void()>*> members{
    {1, &c1},   {2, &c2},   {3, &c3},   {6, &c6},     {26, &c26},   {28, &c28},
    {34, &c34}, {53, &c53}, {94, &c94}, {122, &c122}, {137, &c137}, {141, &c141},
};

void convert_table(Workstation& ws, const TableSchema& table, const Text& into) {
    const auto member = members.find(table.number());
    if (member != members.end() && into == reorg_name(table)) return (*member->second)(ws);
    ws.db.copy_rows(table, into);
}

}  // namespace

std::vector<Text> upgrade_company(Workstation& ws) {
    const std::vector<const TableSchema*> tables = declared_tables();
    // "Up to date" of a damaged company would be a success that is not, and the claims below would write to it.
    ws.db.require_sound(Database::Check::whole);
    if (!ws.db.lacks_any(tables)) return {};
    std::vector<RecordLock> claims;
    if (ws.db.has_table(login)) claims = claim_every_workstation_name(ws);
    const Text copy = back_up_company(ws);
    ws.ui.show_status_message("Reorganizando las tablas ...");
    std::vector<Text> lines =
        ws.db.upgrade(tables, [&](const TableSchema& table, const Text& into) { convert_table(ws, table, into); });
    ws.ui.show_status_message({});
    lines.push_back("Copia de seguridad previa: " + copy);
    return lines;
}

}  // namespace qev
