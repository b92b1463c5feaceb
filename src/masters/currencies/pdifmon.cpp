// A currency's tolerance for exchange differences.
#include "platform/core/workstation.h"
#include "platform/tables/database.h"
#include "schema/currencies.h"

namespace qev::own {

void pdifmon(Workstation& ws, int currency, Decimal& tolerance) {
    if (const auto row = ws.db.find(moneda, currency)) tolerance = row->diferencia;
}

}  // namespace qev::own
