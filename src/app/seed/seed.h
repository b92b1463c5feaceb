// What each area adds to a new database. A seed_ function adds the rows without which nothing starts, and leaves alone
// those that are there; a sample_ function adds the area's share of the sample company.
#pragma once

#include "platform/core/workstation.h"

namespace qev {

void seed_startup(Workstation& ws);
void sample_startup(Workstation& ws);

void seed_masters(Workstation& ws);
void sample_masters(Workstation& ws);

void seed_chart(Workstation& ws);
void sample_chart(Workstation& ws);

void seed_journal(Workstation& ws);
void sample_journal(Workstation& ws);

void seed_site(Workstation& ws);
void sample_site(Workstation& ws);

}  // namespace qev
