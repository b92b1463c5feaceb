// The toolkit's platform that QEV's windows open on, and what QEV says where they cannot.
#pragma once

#include <vector>

#include "platform/core/text.h"

namespace qev {

// QEV runs on X wherever X is offered (DISPLAY is set), a Wayland session's too, unless the user names another
// platform in QT_QPA_PLATFORM: X stamps each key with the moment it was typed, by which the desktop tells what the key
// was meant for. X is named to the toolkit alone, among `arguments`, so that what QEV starts (the browser, a site's
// backup program) finds the desktop's environment as it is. Answers the platform that the user named, blank if none.
Text choose_platform(std::vector<char*>& arguments);

// What QEV says, before the toolkit's own words, where its windows cannot open: on which desktop it tried, and what to
// do. `named` is the platform that the user named, blank if none.
Text cannot_open_windows(const Text& named);

}  // namespace qev
