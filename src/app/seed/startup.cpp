// The first rows of users, menus and rights.
#include "app/seed/seed.h"

namespace qev {

void seed_startup(Workstation&) {}

void sample_startup(Workstation&) {}

}  // namespace qev
