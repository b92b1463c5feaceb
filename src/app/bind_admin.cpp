// The programs of users, workstations, the audit trail, menus and rights.
#include "app/bindings.h"

namespace qev::own {

void bind_admin(Registry&) {}

}  // namespace qev::own

namespace qev::suite {

void bind_admin(Registry&) {}

}  // namespace qev::suite
