// The first rows of the journal.
#include "app/seed/seed.h"

namespace qev {

void seed_journal(Workstation&) {}

void sample_journal(Workstation&) {}

}  // namespace qev
