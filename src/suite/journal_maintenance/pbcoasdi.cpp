// The exchange-difference entry of a day; 0 when there is none.
#include "platform/tables/database.h"
#include "programs/journal_maintenance.h"
#include "schema/journal.h"

namespace qev::suite {

void pbcoasdi(Workstation& ws, Date day, int& entry) {
    const auto found =
        ws.db.walk(cabast, CABAFEAS).matching(day).where(&Cabast::asto_actua, exchange_difference_entry_kind).first();
    entry = found ? found->nro_asient : 0;
}

}  // namespace qev::suite
