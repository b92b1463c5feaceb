// Finishes a new entry: drops it if it was left without lines.
#include "accounting/journal/posting.h"
#include "platform/tables/database.h"
#include "programs/journal.h"
#include "schema/users.h"
#include "startup/workstation_claim.h"

namespace qev::suite {

void presras(Workstation& ws, int entry) {
    ws.db.transaction([&] {
        if (const auto stored = load_entry(ws.db, entry); stored && stored->lines.empty()) delete_entry(ws.db, entry);
        if (ws.db.walk(login)
                .matching(ws.name)
                .where(&Login::wkstdtip, entry_being_typed)
                .where(&Login::wkstdnro, entry)
                .any())
            note_document(ws, {}, 0);
    });
}

}  // namespace qev::suite
