// A part of the audit trail, latest first.
#pragma once

#include "platform/screens/screen.h"
#include "platform/tables/walk.h"
#include "schema/users.h"

namespace qev::suite {

void browse_trail(Workstation& ws, const char* id, const Text& caption, const Text& whose, const Walk<Audito>& events);

}  // namespace qev::suite
