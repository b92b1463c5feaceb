// The folders, with their last line number.
#include "maintenance/conversion.h"
#include "programs/database_maintenance.h"
#include "schema/folders.h"

namespace qev::own {

void c137(Workstation& ws) {
    convert(ws, folder);
}

}  // namespace qev::own
