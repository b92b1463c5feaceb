// Brings a company's stored tables to this program's declarations.
#pragma once

#include "platform/core/workstation.h"

namespace qev {

// With the company to this workstation alone, and after a checked backup, all of it or nothing. Answers a line per
// table changed and the backup's name; none when the tables were current.
std::vector<Text> upgrade_company(Workstation& ws);

}  // namespace qev
