// Deletes a period's entries of one kind.
#include "accounting/maintenance/batch_run.h"
#include "programs/journal_maintenance.h"

namespace qev::suite {

void pelimas(Workstation& ws, Date from, Date to, const Text& kind) {
    delete_entries(ws, from, to, EntrySet::of_kind(kind));
}

}  // namespace qev::suite
