// The payroll's share of the sample company, in the order in which its shares build on one another.
#include <array>

#include "app/seed/seed.h"

namespace qev {

std::span<const PayrollSample> payroll_samples() {
    static const std::array<PayrollSample, 0> samples{};
    return samples;
}

}  // namespace qev
