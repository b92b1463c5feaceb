// The entry editor. No other workstation can change the entry while it is open.
#include "accounting/journal/posting.h"
#include "suite/journal/entry_form.h"

namespace qev::suite {

void wasvernw(Workstation& ws, int entry) {
    const HeldEntry held = hold_entry(ws.db, entry);
    run_entry_form(ws, held.entry, [&](const Entry& edited) { change_entry(ws.db, edited); });
}

}  // namespace qev::suite
