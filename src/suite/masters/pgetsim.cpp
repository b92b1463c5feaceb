// A currency's symbol.
#include "platform/core/workstation.h"
#include "platform/tables/database.h"
#include "schema/currencies.h"

namespace qev::suite {

// An unknown currency gives the blank row's symbol instead of an error.
void pgetsim(Workstation& ws, int currency, Text& symbol) {
    symbol = ws.db.find_or_blank(moneda, currency).simbolo_mo;
}

}  // namespace qev::suite
