// The first rows of the site's configuration.
#include "app/seed/seed.h"

namespace qev {

void seed_site(Workstation&) {}

void sample_site(Workstation&) {}

}  // namespace qev
