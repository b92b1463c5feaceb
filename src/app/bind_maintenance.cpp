// The programs of journal maintenance and the year-end.
#include "app/bindings.h"

namespace qev::own {

void bind_maintenance(Registry&) {}

}  // namespace qev::own

namespace qev::suite {

void bind_maintenance(Registry&) {}

}  // namespace qev::suite
