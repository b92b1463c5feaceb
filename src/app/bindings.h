// The one place where the names of programs are bound to code.
//
// The code of one of our programs is a function of its name in qev::own; that of a stand-in for the rest of the suite,
// in qev::suite. No header declares it, so inside those namespaces the name of any other program still means its
// Program constant, and every call goes through the registry.
#pragma once

#include "platform/core/registry.h"

// Inside a bind_ function: declares the program's code in the enclosing namespace, and binds it with that origin.
#define QEV_BIND(program)                             \
    do {                                              \
        decltype(qev::program)::Code program;         \
        registry.bind(qev::program, origin, program); \
    } while (false)

namespace qev {

Registry all_programs();

namespace own {

inline constexpr auto origin = Registry::Origin::own;

void bind_startup(Registry& registry);
void bind_admin(Registry& registry);
void bind_masters(Registry& registry);
void bind_chart(Registry& registry);
void bind_journal(Registry& registry);
void bind_maintenance(Registry& registry);
void bind_reports(Registry& registry);
void bind_statements(Registry& registry);
void bind_site(Registry& registry);
void bind_printing(Registry& registry);
void bind_work_catalogs(Registry& registry);
void bind_employees(Registry& registry);
void bind_salary_items(Registry& registry);
void bind_timecards(Registry& registry);
void bind_overtime(Registry& registry);
void bind_applicants(Registry& registry);
void bind_database_maintenance(Registry& registry);
void bind_returns(Registry& registry);
void bind_liquidation(Registry& registry);
void bind_absences(Registry& registry);

}  // namespace own

namespace suite {

inline constexpr auto origin = Registry::Origin::suite;

void bind_startup(Registry& registry);
void bind_admin(Registry& registry);
void bind_masters(Registry& registry);
void bind_chart(Registry& registry);
void bind_journal(Registry& registry);
void bind_maintenance(Registry& registry);
void bind_reports(Registry& registry);
void bind_statements(Registry& registry);
void bind_site(Registry& registry);
void bind_printing(Registry& registry);
void bind_work_catalogs(Registry& registry);
void bind_employees(Registry& registry);
void bind_salary_items(Registry& registry);
void bind_timecards(Registry& registry);
void bind_overtime(Registry& registry);
void bind_applicants(Registry& registry);
void bind_database_maintenance(Registry& registry);
void bind_returns(Registry& registry);
void bind_liquidation(Registry& registry);
void bind_absences(Registry& registry);

}  // namespace suite

}  // namespace qev
