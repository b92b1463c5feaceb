// The account headings, with their order in the reports.
#include "maintenance/conversion.h"
#include "programs/database_maintenance.h"
#include "schema/chart.h"

namespace qev::own {

void c28(Workstation& ws) {
    convert(ws, rubros);
}

}  // namespace qev::own
