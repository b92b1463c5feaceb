// Gives every schedule the weekdays that it lacks, and leaves those that it has as they are.
#include "platform/tables/database.h"
#include "programs/work_catalogs.h"
#include "schema/work_catalogs.h"

namespace qev::own {
namespace {

// Whole schedules at a time: a cancel, or a crash, leaves none of them half done.
constexpr int schedules_per_write = 500;

// The days of weekdays.h. The unique key keeps one from being added twice, also by two workstations at once.
constexpr auto add_missing_days = R"(
    INSERT INTO disem (cod_horari, perdia, desdia)
    SELECT h.cod_horari, d.column1, d.column2
    FROM horari h, (VALUES (1, 'LUNES'), (2, 'MARTES'), (3, 'MIERCOLES'), (4, 'JUEVES'), (5, 'VIERNES'),
                           (6, 'SABADO'), (7, 'DOMINGO')) d
    WHERE h.cod_horari BETWEEN ? AND ?
    ON CONFLICT DO NOTHING)";

void add_days(Workstation& ws, int first, int last) {
    ws.db.transaction([&] {
        const RecordLock held = ws.db.lock_all_records(disem);
        ws.db.execute(add_missing_days, {first, last});
    });
}

}  // namespace

void pgendesd(Workstation& ws) {
    std::optional<int> first;
    int last = 0, pending = 0;
    bool cancelled = false;
    for (const Horari& schedule : ws.db.walk(horari)) {
        if (!first) first = schedule.cod_horari;
        last = schedule.cod_horari;
        if (++pending == schedules_per_write) {
            add_days(ws, *first, last);
            first.reset();
            pending = 0;
        }
        if (ws.ui.check_user_cancel(cancelled)) break;
    }
    if (first) add_days(ws, *first, last);
}

}  // namespace qev::own
