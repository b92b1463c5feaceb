// The countries, with their labour-ministry code.
#include "maintenance/conversion.h"
#include "programs/database_maintenance.h"
#include "schema/geography.h"

namespace qev::own {

void c26(Workstation& ws) {
    convert(ws, paises);
}

}  // namespace qev::own
