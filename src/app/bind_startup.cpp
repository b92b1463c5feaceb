// The programs of the start-up, the log-in and the menu console.
#include "app/bindings.h"

namespace qev::own {

void bind_startup(Registry&) {}

}  // namespace qev::own

namespace qev::suite {

void bind_startup(Registry&) {}

}  // namespace qev::suite
