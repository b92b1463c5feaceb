// A branch's name.
#include "platform/core/workstation.h"
#include "platform/tables/database.h"
#include "schema/company.h"

namespace qev::suite {

// An unknown branch gives the blank row's name instead of an error.
void pgetsnom(Workstation& ws, int branch, Text& name) {
    name = ws.db.find_or_blank(sucu, branch).sucunom;
}

}  // namespace qev::suite
