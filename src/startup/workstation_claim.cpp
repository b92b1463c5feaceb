#include "startup/workstation_claim.h"

#include "platform/tables/database.h"
#include "schema/users.h"

namespace qev {

RecordLock claim_workstation_name(Workstation& ws) {
    // A key too long for any row, so that the supervisor can still edit the workstation's own.
    const Text key = padded_right(ws.name, type_of(&Login::logiwkst).width) + '*';
    RecordLock claim = ws.db.try_lock(login, {key});
    require(bool{claim}, "QEV ya está abierto en el puesto " + ws.name +
                             ".\nCierre la otra copia, o dé otro nombre a este puesto con la variable QEV_PUESTO.");
    return claim;
}

}  // namespace qev
