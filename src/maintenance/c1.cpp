// The banks, with their international code, the company's code and the agreement.
#include "maintenance/conversion.h"
#include "programs/database_maintenance.h"
#include "schema/banks.h"

namespace qev::own {

void c1(Workstation& ws) {
    convert(ws, dbbanc);
}

}  // namespace qev::own
