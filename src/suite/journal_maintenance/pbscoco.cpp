// Moves the date back to the latest that has a rate; fails when there is none.
#include "accounting/journal/exchange_rates.h"
#include "programs/journal_maintenance.h"

namespace qev::suite {

void pbscoco(Workstation& ws, int currency, Date& rate_date) {
    rate_date = require_rate(ws.db, currency, rate_date).fecha_coti;
}

}  // namespace qev::suite
