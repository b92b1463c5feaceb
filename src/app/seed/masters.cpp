// The first rows of the master data.
#include "app/seed/seed.h"

namespace qev {

void seed_masters(Workstation&) {}

void sample_masters(Workstation&) {}

}  // namespace qev
