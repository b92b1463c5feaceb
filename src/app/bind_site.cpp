// The programs of the site's configuration and its utilities.
#include "app/bindings.h"

namespace qev::own {

void bind_site(Registry&) {}

}  // namespace qev::own

namespace qev::suite {

void bind_site(Registry&) {}

}  // namespace qev::suite
