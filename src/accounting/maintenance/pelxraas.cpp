// Deletes a period's entries of one journal. Their numbers stay as gaps.
#include "accounting/maintenance/batch_run.h"
#include "programs/journal_maintenance.h"

namespace qev::own {

void pelxraas(Workstation& ws, Date from, Date to, int journal) {
    delete_entries(ws, from, to, EntrySet::of_journal(journal));
}

}  // namespace qev::own
