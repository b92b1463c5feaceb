// The employees.
#include "maintenance/conversion.h"
#include "programs/database_maintenance.h"
#include "schema/employees.h"

namespace qev::own {

// Its conversion only fills the reorg table of person, which must already exist.
void c53(Workstation& ws) {
    convert(ws, person);
}

}  // namespace qev::own
