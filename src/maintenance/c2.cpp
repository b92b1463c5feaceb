// The bank accounts, with their kind and description.
#include "maintenance/conversion.h"
#include "programs/database_maintenance.h"
#include "schema/banks.h"

namespace qev::own {

void c2(Workstation& ws) {
    convert(ws, bctas);
}

}  // namespace qev::own
