// The record editor of a workstation.
#pragma once

#include "platform/core/workstation.h"

namespace qev::suite {

// A blank `name` adds one.
void run_workstation_form(Workstation& ws, const char* id, const Text& name);

}  // namespace qev::suite
