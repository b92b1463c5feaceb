// Whether the accounting is auxiliary: "S" or "N".
#include "platform/tables/database.h"
#include "programs/accounting_preferences.h"
#include "schema/accounting_preferences.h"

namespace qev::suite {

void pconaux(Workstation& ws, Text& auxiliary) {
    auxiliary = ws.db.find_or_blank(conpre, 0).auxxog == "S" ? "S" : "N";
}

}  // namespace qev::suite
