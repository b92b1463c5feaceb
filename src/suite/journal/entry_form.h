// The screen of a whole entry: header, lines, totals and footer.
#pragma once

#include <functional>

#include "accounting/journal/entry.h"
#include "platform/core/workstation.h"

namespace qev::suite {

// `store` is given the entry if the user changes and confirms it. Without it the entry is only shown.
void run_entry_form(Workstation& ws, const Entry& entry, std::function<void(const Entry&)> store = {});

}  // namespace qev::suite
