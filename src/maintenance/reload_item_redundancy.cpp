// Gives every liquidated salary line the copies of its item's fields, 0 when the item is gone.
#include "platform/tables/database.h"
#include "platform/tables/holding.h"
#include "programs/database_maintenance.h"
#include "schema/liquidation.h"
#include "schema/salary_items.h"

namespace qev::own {
namespace {

// Written only where a copy differs, so that a second run writes nothing.
constexpr const char* reload_sql = R"(
    UPDATE sueuni SET
        pem_hade = COALESCE((SELECT item.pem_hade FROM habyde item WHERE item.cod_hade = sueuni.cod_hade), 0),
        pcal_hade = COALESCE((SELECT item.pcal_hade FROM habyde item WHERE item.cod_hade = sueuni.cod_hade), 0)
    WHERE pem_hade <> COALESCE((SELECT item.pem_hade FROM habyde item WHERE item.cod_hade = sueuni.cod_hade), 0)
       OR pcal_hade <> COALESCE((SELECT item.pcal_hade FROM habyde item WHERE item.cod_hade = sueuni.cod_hade), 0))";

}  // namespace

void reload_item_redundancy(Workstation& ws) {
    run_holding(ws, {&sueuni}, [&] {
        ws.ui.show_status_message("Loading redundancy in table SUEUNI ...");
        ws.db.execute(reload_sql);
    });
}

}  // namespace qev::own
