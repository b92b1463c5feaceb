// Finishes a new entry: drops it if it was left without lines.
#include "accounting/journal/posting.h"
#include "platform/tables/database.h"
#include "programs/journal.h"

namespace qev::suite {

void presras(Workstation& ws, int entry) {
    ws.db.transaction([&] {
        if (const auto stored = load_entry(ws.db, entry); stored && stored->lines.empty()) delete_entry(ws.db, entry);
    });
}

}  // namespace qev::suite
