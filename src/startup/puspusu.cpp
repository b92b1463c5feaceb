// The log-in context: who works at this workstation, at which branch, and under which title.
#include "platform/tables/database.h"
#include "programs/accounting_preferences.h"
#include "programs/startup.h"
#include "schema/company.h"

namespace qev::own {

void puspusu(Workstation& ws, int& user, Text& user_name, Text& workstation, int& branch, Text& branch_name,
             Text& title) {
    workstation = ws.name;
    pgetusua(ws, user, user_name);
    pgetsucu(ws, branch);
    if (const auto row = ws.db.find(sucu, branch)) branch_name = row->sucunom;
    if (const auto company = ws.db.walk(empres).first()) title = company->des_empres;

    Text auxiliary;
    pconaux(ws, auxiliary);
    if (auxiliary == "S") title = branch_name;
}

}  // namespace qev::own
