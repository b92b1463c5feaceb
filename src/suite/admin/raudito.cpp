// Prints the audit trail of a span of time and a range of users.
#include "suite/admin/audit_listing.h"

namespace qev::suite {

void raudito(Workstation& ws, Date from, Date to, const Text& from_time, const Text& to_time, int from_user,
             int to_user, Output output) {
    list_audit_trail(ws, {from, to, from_time, to_time, from_user, to_user}, output);
}

}  // namespace qev::suite
