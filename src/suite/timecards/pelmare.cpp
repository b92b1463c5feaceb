// Deletes the raw clock marks of a period; the cards and punches made from them stay. Nothing describes the special
// schedules, so asking for them deletes nothing at all.
#include "platform/tables/database.h"
#include "programs/timecards.h"
#include "schema/timecards.h"

namespace qev::suite {

void pelmare(Workstation& ws, Date& from, Date& to, Text& marks, Text& schedules) {
    require(schedules != "S", "Programa no instalado: pelmare");
    if (marks != "S") return;
    ws.db.transaction([&] {
        const RecordLock held = ws.db.lock_all_records(reloj);
        ws.db.walk(reloj).from(from).through(to).remove_all();
    });
}

}  // namespace qev::suite
