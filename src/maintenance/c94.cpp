// The payroll preferences.
#include "maintenance/conversion.h"
#include "programs/database_maintenance.h"
#include "schema/payroll_preferences.h"

namespace qev::own {

void c94(Workstation& ws) {
    convert(ws, syjpre);
}

}  // namespace qev::own
