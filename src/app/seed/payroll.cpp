// The payroll's share of the sample company, in the order in which its shares build on one another.
#include <array>

#include "app/seed/seed.h"
#include "schema/absences.h"
#include "schema/applicants.h"
#include "schema/employees.h"
#include "schema/liquidation.h"
#include "schema/overtime.h"
#include "schema/returns.h"
#include "schema/salary_items.h"
#include "schema/work_catalogs.h"

namespace qev {

std::span<const PayrollSample> payroll_samples() {
    static const std::array samples{
        PayrollSample{&cargos, sample_work_catalogs}, PayrollSample{&person, sample_employees},
        PayrollSample{&liqtip, sample_salary_items},  PayrollSample{&pacont, sample_applicants},
        PayrollSample{&esce, sample_returns},         PayrollSample{&litife, sample_liquidation},
        PayrollSample{&profec, sample_overtime},      PayrollSample{&inasis, sample_absences},
    };
    return samples;
}

}  // namespace qev
