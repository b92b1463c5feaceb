// Whether the company is a file of this machine.
#include "platform/tables/database.h"
#include "programs/database_maintenance.h"

namespace qev::suite {

void isdbf(Workstation& ws, bool& is_file) {
    is_file = ws.db.is_file();
}

}  // namespace qev::suite
