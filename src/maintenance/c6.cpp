// The audit trail, with its longer text.
#include "maintenance/conversion.h"
#include "programs/database_maintenance.h"
#include "schema/users.h"

namespace qev::own {

void c6(Workstation& ws) {
    convert(ws, audito);
}

}  // namespace qev::own
