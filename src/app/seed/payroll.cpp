// The payroll's share of the sample company, in the order in which its shares build on one another.
#include <array>

#include "app/seed/seed.h"

namespace qev {

extern const PayrollSample employees_sample;

std::span<const PayrollSample> payroll_samples() {
    static const std::array samples{employees_sample};
    return samples;
}

}  // namespace qev
