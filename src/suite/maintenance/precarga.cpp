// The utility that reloads the redundant copies. The second reload, of a table that nothing here describes, is not run.
#include "programs/database_maintenance.h"

namespace qev::suite {

void precarga(Workstation& ws) {
    if (ws.ui.ask_confirmation("¿Actualiza los datos redundantes (S/N)?")) reload_item_redundancy(ws);
}

}  // namespace qev::suite
