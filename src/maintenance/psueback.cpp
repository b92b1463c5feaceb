// Backs up the company: the payroll's tables cannot be restored apart from the accounting's.
#include "maintenance/company_backup.h"
#include "programs/database_maintenance.h"

namespace qev::own {

void psueback(Workstation& ws) {
    back_up_company(ws);
}

}  // namespace qev::own
