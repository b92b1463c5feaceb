/*
 * Fills one Registry by running the bind_ functions of each group in pairs, first that of qev::own
 * and then that of qev::suite. work_at in main.cpp keeps the result as a const and makes the
 * Workstation from it, so the binding is over before the first program is called.
 */
#include "app/bindings.h"

namespace qev {

// A new group needs a declaration in both namespaces of bindings.h and two calls here. A bind_
// function left uncalled still compiles and links, but its programs never enter the registry.
Registry all_programs() {
    Registry registry;
    own::bind_startup(registry);
    suite::bind_startup(registry);
    own::bind_admin(registry);
    suite::bind_admin(registry);
    own::bind_masters(registry);
    suite::bind_masters(registry);
    own::bind_chart(registry);
    suite::bind_chart(registry);
    own::bind_journal(registry);
    suite::bind_journal(registry);
    own::bind_maintenance(registry);
    suite::bind_maintenance(registry);
    own::bind_reports(registry);
    suite::bind_reports(registry);
    own::bind_statements(registry);
    suite::bind_statements(registry);
    own::bind_site(registry);
    suite::bind_site(registry);
    // This one has an empty body; the call is what lets a QEV_BIND added there take effect.
    own::bind_printing(registry);
    suite::bind_printing(registry);
    own::bind_work_catalogs(registry);
    suite::bind_work_catalogs(registry);
    own::bind_employees(registry);
    suite::bind_employees(registry);
    own::bind_salary_items(registry);
    suite::bind_salary_items(registry);
    own::bind_timecards(registry);
    suite::bind_timecards(registry);
    own::bind_overtime(registry);
    suite::bind_overtime(registry);
    own::bind_applicants(registry);
    suite::bind_applicants(registry);
    own::bind_database_maintenance(registry);
    suite::bind_database_maintenance(registry);
    own::bind_returns(registry);
    suite::bind_returns(registry);
    own::bind_liquidation(registry);
    suite::bind_liquidation(registry);
    own::bind_absences(registry);
    suite::bind_absences(registry);
    return registry;
}

}  // namespace qev
