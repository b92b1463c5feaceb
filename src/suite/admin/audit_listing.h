// The audit report, printed or exported.
#pragma once

#include "platform/exporting/destination.h"

namespace qev::suite {

// One unbroken span: the times bound only the first day and the last.
struct AuditRange {
    Date from, to;
    Text from_time, to_time;
    int from_user{}, to_user{};
};

void list_audit_trail(Workstation& ws, const AuditRange& range, const Destination& destination);

}  // namespace qev::suite
