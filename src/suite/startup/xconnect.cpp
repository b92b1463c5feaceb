// Connects to the database server that qev.ini names. On a failure `reason` says why, in the server's own words.
#include "platform/tables/database.h"
#include "programs/startup.h"

namespace qev::suite {

void xconnect(Workstation& ws, int& status, Text& reason) {
    try {
        ws.db.connect(ws.settings);
        status = 1;
        reason.clear();
    } catch (const Failure& failure) {
        reason = failure.message();
        status = -1;
    }
}

}  // namespace qev::suite
