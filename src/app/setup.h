// Prepares the open database. Running either function again changes no data.
#pragma once

#include "platform/core/workstation.h"

namespace qev {

// Creates the missing tables and indexes, and the rows without which nothing starts.
void set_up(Workstation& ws);

// Loads the sample company, all of it or nothing. Answers false, and leaves it alone, when the company has data.
bool load_sample(Workstation& ws);

}  // namespace qev
