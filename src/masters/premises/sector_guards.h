// What keeps a sector from being deleted, in either of the forms that can.
#pragma once

#include "platform/screens/level.h"

namespace qev {

void guard_sector_deletion(LevelFrame& level);

}  // namespace qev
