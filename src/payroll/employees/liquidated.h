// Whether an employee has been liquidated, which keeps him from being deleted.
#pragma once

#include "platform/tables/database.h"

namespace qev {

bool was_liquidated(Database& db, int employee);

}  // namespace qev
