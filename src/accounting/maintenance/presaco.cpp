// Rebuilds the balances of a month from the journal. A row with a typed amount keeps all but its movements.
#include "accounting/maintenance/batch_run.h"
#include "platform/tables/database.h"
#include "programs/journal_maintenance.h"

namespace qev::own {

void presaco(Workstation& ws, Date first_day) {
    const Date month_end = end_of_month(first_day);
    run_holding(ws, {&cosame}, [&] {
        ws.db.execute("DELETE FROM cosame WHERE rubfecha = ? AND rubipmd = 0 AND rubipmc = 0", {month_end});
        ws.db.execute(
            "UPDATE cosame SET rubmnd = 0, rubmnc = 0, rubmed = 0, rubmec = 0, rubdad = 0, rubdac = 0 "
            "WHERE rubfecha = ?",
            {month_end});
        for_each_month(ws, start_of_month(first_day), month_end,
                       [&](const MonthSlice& month) { add_to_balances(ws.db, month.entries(), month_end); });
    });
}

}  // namespace qev::own
