// The journal-entry headers, one to one.
#include "maintenance/conversion.h"
#include "programs/database_maintenance.h"
#include "schema/journal.h"

namespace qev::own {

void c122(Workstation& ws) {
    convert(ws, cabast);
}

}  // namespace qev::own
