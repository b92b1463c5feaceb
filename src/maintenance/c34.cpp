// The users, with the date of their last password change.
#include "maintenance/conversion.h"
#include "programs/database_maintenance.h"
#include "schema/users.h"

namespace qev::own {

void c34(Workstation& ws) {
    convert(ws, usuari);
}

}  // namespace qev::own
