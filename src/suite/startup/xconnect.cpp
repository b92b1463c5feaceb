// Connects to the database server that qev.ini names. On a failure the status line says why.
#include "platform/tables/database.h"
#include "programs/startup.h"

namespace qev::suite {

void xconnect(Workstation& ws, int& status) {
    try {
        ws.db.connect(ws.settings);
        status = 1;
    } catch (const Failure& failure) {
        ws.ui.show_status_message(failure.message().simplified());
        status = -1;
    }
}

}  // namespace qev::suite
