// The lock date, the branch to work with, and whether the accounting covers that branch alone.
#include "platform/tables/database.h"
#include "programs/startup.h"
#include "schema/accounting_preferences.h"

namespace qev::own {

void pconpref(Workstation& ws, Date& lock_date, int& branch, Text& single_branch) {
    if (const auto preferences = ws.db.find(conpre, preferences_key)) {
        lock_date = preferences->defecas;
        branch = preferences->sucucod;
        single_branch = preferences->sucuunic;
    }
    if (single_branch == "S") return;
    branch = 0;
    pgetsucu(ws, branch);
}

}  // namespace qev::own
