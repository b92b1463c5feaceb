// The form of one exchange rate.
#pragma once

#include "platform/core/workstation.h"

namespace qev::suite {

// The currency given or, for 0, the one that the user chooses. It must exist and take an exchange rate.
int quoted_currency(Workstation& ws, int currency);

// With a blank mode the rate is added or changed, as need be. An empty date is asked for.
void edit_rate(Workstation& ws, int currency, Date day, const Text& mode = {});

}  // namespace qev::suite
