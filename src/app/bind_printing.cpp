// The programs of printing and exporting.
#include "app/bindings.h"

namespace qev::own {

void bind_printing(Registry&) {}

}  // namespace qev::own

namespace qev::suite {

void bind_printing(Registry&) {}

}  // namespace qev::suite
