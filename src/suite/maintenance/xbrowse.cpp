// The rows of a declared table, to be looked at only: changed here they would escape every deletion guard, the
// journal's totals and the audit. The name is only ever compared with the declarations, so it never reaches SQL.
#include <algorithm>

#include "platform/printing/listing.h"
#include "platform/tables/database.h"
#include "programs/database_maintenance.h"

namespace qev::suite {

void xbrowse(Workstation& ws, Text& name) {
    const Text wanted = name.trimmed();
    const std::vector<const TableSchema*> tables = declared_tables();
    const auto found = std::ranges::find_if(
        tables, [&](const TableSchema* table) { return wanted.compare(table->name(), Qt::CaseInsensitive) == 0; });
    require(!wanted.isEmpty() && found != tables.end(), "No existe el archivo " + wanted);
    const TableSchema& table = **found;

    Listing<Values> listing{ws, "Archivo " + Text{table.name()}.toUpper(), Output::screen};
    for (std::size_t at = 0; at < table.columns().size(); ++at) {
        const Column& column = table.columns()[at];
        listing.column(
            column.name, [at](const Values& row) -> std::optional<Value> { return row[at]; }, column.type);
    }
    const std::shared_ptr<void> row = table.blank_row();
    Cursor cursor = ws.db.rows(table).cursor();
    while (cursor.next(row.get()))
        if (!listing.add(table.values_of(row.get()))) break;
    listing.finish();
}

}  // namespace qev::suite
