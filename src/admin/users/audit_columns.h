// What every list of the audit trail shows.
#pragma once

#include "platform/screens/list_panel.h"
#include "schema/users.h"

namespace qev {

void add_audit_columns(ListPanel<Audito>& list);

}  // namespace qev
