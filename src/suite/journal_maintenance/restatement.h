// What the two exchange-difference entries share.
#pragma once

#include "suite/journal_maintenance/automatic_entry.h"

namespace qev::suite {

struct MarkedBalance {
    Target target;
    int currency;
    Amounts amounts;
};

enum class KeptIn { national_currency, foreign_currency };

// By branch, of the accounts that take exchange differences. A closing already made on `to` is left out.
std::vector<MarkedBalance> marked_balances(Database& db, KeptIn kept_in, Date from, Date to);

void store_restatement(Workstation& ws, Date day, const Postings& postings, const Text& description, Date rate_date);

}  // namespace qev::suite
