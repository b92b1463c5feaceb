// A checked backup of the whole company: one database holds both halves, and neither can be restored alone.
#pragma once

#include "platform/core/workstation.h"

namespace qev {

// Answers the copy's path. A failure of the copy, of its check or of the site's script is a Failure.
Text back_up_company(Workstation& ws);

}  // namespace qev
