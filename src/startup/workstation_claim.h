// Every program reads its user from the workstation's row, so two copies under one name would share a user.
#pragma once

#include "platform/core/workstation.h"
#include "platform/tables/record_lock.h"

namespace qev {

// Refused while another copy holds the name. Adds the workstation's row when it has none, so that the others see it.
[[nodiscard]] RecordLock claim_workstation_name(Workstation& ws);

// The company to this workstation alone: refused, naming them, while QEV runs on any other; and no other can start
// until the claims are released.
[[nodiscard]] std::vector<RecordLock> claim_every_workstation_name(Workstation& ws);

}  // namespace qev
