// The first rows of the chart of accounts and the accounting preferences.
#include "app/seed/seed.h"

namespace qev {

void seed_chart(Workstation&) {}

void sample_chart(Workstation&) {}

}  // namespace qev
