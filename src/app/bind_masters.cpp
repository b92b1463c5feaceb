// The programs of the master data.
#include "app/bindings.h"

namespace qev::own {

void bind_masters(Registry&) {}

}  // namespace qev::own

namespace qev::suite {

void bind_masters(Registry&) {}

}  // namespace qev::suite
