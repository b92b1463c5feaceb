// The company's name.
#include "platform/core/workstation.h"
#include "platform/tables/database.h"
#include "schema/company.h"

namespace qev::suite {

// Reads the empres row of key 0 and cuts its name to 40 characters.
void pgetnemp(Workstation& ws, Text& name) {
    name = cut(ws.db.find_or_blank(empres, 0).des_empres, 40);
}

}  // namespace qev::suite
