// The print-format field dictionary, with its longer code block.
#include "maintenance/conversion.h"
#include "programs/database_maintenance.h"
#include "schema/site.h"

namespace qev::own {

void c141(Workstation& ws) {
    convert(ws, qevdef);
}

}  // namespace qev::own
