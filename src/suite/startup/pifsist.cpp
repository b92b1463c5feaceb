// Whether a subsystem of the suite is in use at this site: 1 or 0.
#include "platform/tables/database.h"
#include "programs/site.h"
#include "schema/site.h"

namespace qev::suite {

void pifsist(Workstation& ws, const Text& subsystem, int& in_use) {
    in_use = ws.db.exists(sisimp, 0, subsystem) ? 1 : 0;
}

}  // namespace qev::suite
