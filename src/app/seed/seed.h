// What each area adds to a new database. A seed_ function adds the rows without which nothing starts, and leaves alone
// those that are there; a sample_ function adds the area's share of the sample company.
#pragma once

#include <span>

#include "platform/core/workstation.h"
#include "platform/tables/table.h"

namespace qev {

void seed_startup(Workstation& ws);
void sample_startup(Workstation& ws);

void seed_masters(Workstation& ws);
void sample_masters(Workstation& ws);

void seed_chart(Workstation& ws);
void sample_chart(Workstation& ws);

void seed_journal(Workstation& ws);
void sample_journal(Workstation& ws);

void seed_site(Workstation& ws);
void sample_site(Workstation& ws);

// A share of the payroll's sample, loaded while its sign of use, a table that it fills, is empty. Each share has its
// own sign, so that a sample company made before a subsystem existed gets that subsystem's rows once.
struct PayrollSample {
    const TableSchema* sign;
    void (*load)(Workstation& ws);
};
std::span<const PayrollSample> payroll_samples();

void sample_work_catalogs(Workstation& ws);
void sample_employees(Workstation& ws);
void sample_salary_items(Workstation& ws);
void sample_applicants(Workstation& ws);
void sample_returns(Workstation& ws);
void sample_liquidation(Workstation& ws);
void sample_overtime(Workstation& ws);
void sample_absences(Workstation& ws);

}  // namespace qev
