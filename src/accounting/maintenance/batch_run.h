// What the runs over the journal share.
#pragma once

#include <functional>

#include "accounting/journal/entry_set.h"
#include "platform/core/workstation.h"
#include "platform/tables/holding.h"

namespace qev {

// What a period has of one month, from its first entry on.
struct MonthSlice {
    Date first;
    Date last;

    EntrySet entries() const { return EntrySet::dated(first, last); }
    Date month_end() const { return end_of_month(first); }
};

// Only those that have entries.
std::vector<MonthSlice> months_with_entries(Database& db, Date from, Date to);

// Works month by month, showing on the status line the date that it has reached.
void for_each_month(Workstation& ws, Date from, Date to, const std::function<void(const MonthSlice&)>& work);

// A whole run: the entries go with their lines and footers, and their amounts leave the balances.
void delete_entries(Workstation& ws, Date from, Date to, const EntrySet& which);

}  // namespace qev
