// Takes the next entry number.
#include "accounting/journal/posting.h"
#include "programs/journal.h"

namespace qev::suite {

void pgenras(Workstation& ws, int& entry) {
    entry = take_entry_number(ws.db);
}

}  // namespace qev::suite
