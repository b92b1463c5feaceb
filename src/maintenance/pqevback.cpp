// Backs up the company.
#include "maintenance/company_backup.h"
#include "programs/database_maintenance.h"

namespace qev::own {

void pqevback(Workstation& ws) {
    back_up_company(ws);
}

}  // namespace qev::own
