// Shows an entry.
#include "accounting/journal/posting.h"
#include "suite/journal/entry_form.h"

namespace qev::suite {

void wverasie(Workstation& ws, int entry) {
    const std::optional<Entry> stored = load_entry(ws.db, entry);
    // Must come before the dereference below. The form gets no `store`, so it cannot change the
    // entry.
    require(stored.has_value(), "No existe Asiento.");
    run_entry_form(ws, *stored);
}

}  // namespace qev::suite
