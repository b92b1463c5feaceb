// Recomputes the totals of a period's entries from their lines.
#include "accounting/maintenance/batch_run.h"
#include "programs/journal_maintenance.h"

namespace qev::own {

void precaca(Workstation& ws, Date from, Date to) {
    run_holding(ws, {&cabast}, [&] {
        for_each_month(ws, from, to, [&](const MonthSlice& month) { recompute_totals(ws.db, month.entries()); });
    });
}

}  // namespace qev::own
