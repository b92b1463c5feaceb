// The help file, APPHLP.HLP: UTF-8 text in Markdown. A line "@40053 50021" begins the text of those topics, and
// topic 0 is the general page.
#pragma once

#include <vector>

#include "platform/core/settings.h"

namespace qev {

// The first of `topics` that the file has, or else the general page. A file in the working folder replaces ours.
Text help_text(const Settings& settings, std::vector<int> topics);

}  // namespace qev
