// The data-entry lock date; empty when nothing is locked.
#include "platform/core/workstation.h"
#include "platform/tables/database.h"
#include "schema/accounting_preferences.h"

namespace qev::suite {

void pfecbloq(Workstation& ws, Date& lock_date) {
    lock_date = ws.db.find_or_blank(conpre, preferences_key).defecas;
}

}  // namespace qev::suite
