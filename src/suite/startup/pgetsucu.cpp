// This workstation's active branch.
#include "platform/tables/database.h"
#include "programs/startup.h"
#include "schema/users.h"

namespace qev::suite {

void pgetsucu(Workstation& ws, int& branch) {
    if (const auto here = ws.db.find(login, ws.name)) branch = here->sucucod;
}

}  // namespace qev::suite
