// Stores the reversal of an entry, on the same date.
#include "accounting/journal/posting.h"
#include "programs/journal.h"

namespace qev::suite {

void pastoext(Workstation& ws, int entry, int user) {
    reverse_entry(ws.db, entry, user);
}

}  // namespace qev::suite
