// A journal's name.
#include "accounting/journal/entry.h"
#include "programs/journal.h"

namespace qev::suite {

void pdestdi(Workstation&, int journal, Text& name) {
    name = journal_name(journal);
}

}  // namespace qev::suite
