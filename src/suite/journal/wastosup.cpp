// Deletes an entry, after asking.
#include "accounting/journal/posting.h"
#include "programs/journal.h"

namespace qev::suite {

// Holds the entry from before the reference check until after the answer, so the entry that the
// question describes is the one deleted.
void wastosup(Workstation& ws, int entry, int /*journal*/) {
    const HeldEntry held = hold_entry(ws.db, entry);
    require_unreferenced(ws.db, held.entry);
    const Text day = date_to_text(held.entry.header.fecha_asie);
    if (ws.ui.ask_confirmation(Text{"¿Realmente desea eliminar el asiento %1 del %2?"}.arg(entry).arg(day)))
        delete_entry(ws.db, entry);
}

}  // namespace qev::suite
