// Runs the entry program as a called one.
#include "programs/startup.h"

namespace qev::own {

void wentrada(Workstation& ws) {
    uentrada(ws);
}

}  // namespace qev::own
