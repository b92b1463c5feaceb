/*
 * Adds to a parameter panel the operator's identity, read once at construction, and a wrapper that
 * commits a piece of work together with the audit line for that operator.
 */
#include "accounting/maintenance/run_panel.h"

#include "platform/tables/database.h"
#include "programs/accounting_preferences.h"
#include "programs/startup.h"

namespace qev {

RunPanel::RunPanel(Workstation& ws, ScreenOptions options) : ParameterPanel{ws, std::move(options)} {
    pgetusua(ws, user_, user_name_);
}

void RunPanel::dates(Date& from, Date& to) {
    field(from, "Período");
    up_to(to);
}

void RunPanel::audited(const Text& event, const Handler& work) {
    ws_.db.transaction([&] {
        // The audit line follows the work, so it is written only if work returns normally.
        work();
        paudit(ws_, user_, event);
    });
}

Text audit_period(Date from, Date to, const char* between) {
    return date_to_text(from) + between + date_to_text(to);
}

Date read_lock_date(Workstation& ws) {
    Date lock_date;
    int branch = 0;
    Text single_branch;
    pconpref(ws, lock_date, branch, single_branch);
    return lock_date;
}

}  // namespace qev
