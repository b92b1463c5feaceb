// The form of one exchange rate.
#pragma once

#include "platform/core/workstation.h"

namespace qev::suite {

// With a blank mode the rate is added or changed, as need be. Currency 0 and the empty date are asked for.
void edit_rate(Workstation& ws, int currency, Date day, const Text& mode = {});

}  // namespace qev::suite
