// What the overtime forms look up: a user's name, the marks of a day, and the compensation of new overtime.
#include "platform/tables/database.h"
#include "programs/overtime.h"
#include "schema/overtime.h"
#include "schema/users.h"

namespace qev::suite {

void pgetnomu(Workstation& ws, int& user, Text& name) {
    name = ws.db.find_or_blank(usuari, user).usuanom;
}

void phecama(Workstation& ws, int& employee, Date& date, int& count) {
    count = static_cast<int>(ws.db.rows(prohor, {employee, date}).count());
}

// No table holds a preferred compensation, so new overtime takes the list's first.
void pcomphe(Workstation& /*ws*/, Text& compensation) {
    compensation = {};
}

}  // namespace qev::suite
