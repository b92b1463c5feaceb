// Gives every liquidated salary line the copies of its item's fields, 0 when the item is gone.
#include "platform/tables/database.h"
#include "platform/tables/holding.h"
#include "programs/database_maintenance.h"
#include "schema/liquidation.h"
#include "schema/salary_items.h"

namespace qev::own {
namespace {

// Written only where a copy differs, so that a second run writes nothing. A join, and then the lines whose item is
// gone: a subquery for each copy of each line cost a server a lookup apiece, half a minute on a million lines.
constexpr const char* copy_items_sql = R"(
    UPDATE sueuni SET pem_hade = item.pem_hade, pcal_hade = item.pcal_hade
    FROM habyde item
    WHERE item.cod_hade = sueuni.cod_hade
      AND (sueuni.pem_hade <> item.pem_hade OR sueuni.pcal_hade <> item.pcal_hade))";
constexpr const char* zero_gone_items_sql = R"(
    UPDATE sueuni SET pem_hade = 0, pcal_hade = 0
    WHERE (pem_hade <> 0 OR pcal_hade <> 0)
      AND NOT EXISTS (SELECT 1 FROM habyde item WHERE item.cod_hade = sueuni.cod_hade))";

}  // namespace

void reload_item_redundancy(Workstation& ws) {
    run_holding(ws, {&sueuni}, [&] {
        ws.ui.show_status_message("Loading redundancy in table SUEUNI ...");
        ws.db.execute(copy_items_sql);
        ws.db.execute(zero_gone_items_sql);
    });
}

}  // namespace qev::own
