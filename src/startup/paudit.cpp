// Appends one event to the audit trail.
#include "platform/tables/database.h"
#include "programs/startup.h"
#include "schema/users.h"

namespace qev::own {

void paudit(Workstation& ws, int user, const Text& event) {
    if (user == 0) {
        Text name;
        pgetusua(ws, user, name);
    }
    // The date and time are the key: when another event has taken this millisecond, the next free one serves.
    for (Moment moment = ws.clock.now();; moment = moment + std::chrono::milliseconds{1}) {
        const Text time = moment.time_text() + Text{":%1"}.arg(moment.time_of_day.count() % 1000, 3, 10, QChar{'0'});
        if (ws.db.insert_if_missing(audito, {moment.date, time, user, ws.name, cut(event, 80)})) return;
    }
}

}  // namespace qev::own
