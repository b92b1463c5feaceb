// The BPS's page that checks the format of a file made for it, opened in the browser once a file is made.
#pragma once

#include "platform/core/workstation.h"

namespace qev {

// Opens the page that qev.ini names under [bps] validador, unless that is blank. Only a web address is handed to the
// desktop: anything else would run whatever the setting names.
void open_validator_page(Workstation& ws);

}  // namespace qev
