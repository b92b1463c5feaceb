// Prepares the open database. Running either function again changes no data.
#pragma once

#include "platform/core/workstation.h"

namespace qev {

// Creates the missing tables, columns and indexes, and the rows without which nothing starts; all of it or nothing.
void set_up(Workstation& ws);

// Loads the sample company: the accounting's share, all of it or nothing, into a company that has no data, and each
// share of the payroll's whose sign of use is empty. Answers false, and changes nothing, when there was nothing to
// load.
bool load_sample(Workstation& ws);

}  // namespace qev
