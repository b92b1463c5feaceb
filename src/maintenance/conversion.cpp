/*
 * Names the table that receives a table's rows during the upgrade and copies them into it.
 */
#include "maintenance/conversion.h"

#include "platform/tables/database.h"

namespace qev {

Text reorg_name(const TableSchema& table) {
    // Padded with zeros in base 10, so number 53 gives reorg0053.
    return Text{"reorg%1"}.arg(table.number(), 4, 10, QChar{'0'});
}

void convert(Workstation& ws, const TableSchema& table) {
    ws.db.copy_rows(table, reorg_name(table));
}

}  // namespace qev
