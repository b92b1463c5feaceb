// The record editor of a user.
#pragma once

#include "platform/core/workstation.h"

namespace qev::suite {

// Code 0 adds one.
void run_user_form(Workstation& ws, const char* id, int code);

}  // namespace qev::suite
