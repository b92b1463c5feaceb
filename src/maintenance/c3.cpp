// The posting codes, with the text of their account heading.
#include "maintenance/conversion.h"
#include "programs/database_maintenance.h"
#include "schema/chart.h"

namespace qev::own {

void c3(Workstation& ws) {
    convert(ws, imputa);
}

}  // namespace qev::own
