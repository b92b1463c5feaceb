/*
 * Cuts a period into month slices and runs deletions slice by slice, holding the four journal
 * tables throughout.
 */
#include "accounting/maintenance/batch_run.h"

#include <algorithm>

#include "platform/tables/database.h"

namespace qev {

std::vector<MonthSlice> months_with_entries(Database& db, Date from, Date to) {
    std::vector<MonthSlice> months;
    const Walk<Cabast> period = db.walk(cabast, CABAFEAS).through(to);
    // Each step jumps past the month just found, so empty months cost nothing. From 10 January to
    // 20 March with entries on 15 January and 2 March: 15 to 31 January, then 2 to 20 March.
    for (auto entry = period.from(from).first(); entry; entry = period.after(months.back().last).first())
        months.push_back({entry->fecha_asie, std::min(end_of_month(entry->fecha_asie), to)});
    return months;
}

void for_each_month(Workstation& ws, Date from, Date to, const std::function<void(const MonthSlice&)>& work) {
    for (const MonthSlice& month : months_with_entries(ws.db, from, to)) {
        ws.ui.show_status_message("Fecha: " + date_to_text(month.first));
        work(month);
    }
}

void delete_entries(Workstation& ws, Date from, Date to, const EntrySet& which) {
    run_holding(ws, {&cabast, &linast, &pieast, &cosame}, [&] {
        for_each_month(ws, from, to, [&](const MonthSlice& month) {
            remove_entries(ws.db, which & month.entries(), month.month_end());
        });
    });
}

}  // namespace qev
