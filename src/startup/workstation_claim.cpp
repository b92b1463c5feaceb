#include "startup/workstation_claim.h"

#include <QStringList>

#include "platform/tables/database.h"
#include "schema/users.h"

namespace qev {

namespace {

// A key too long for any row, so that the supervisor can still edit the workstation's own.
Text claim_key(const Text& name) {
    return padded_right(name, type_of(&Login::logiwkst).width) + '*';
}

}  // namespace

RecordLock claim_workstation_name(Workstation& ws) {
    // Those who want the company to themselves look for the others by their rows: a workstation never seen before
    // has none until it first logs in.
    ws.db.insert_if_missing(login, {.logiwkst = ws.name, .wkstdesc = ws.name, .sucucod = 1});
    RecordLock claim = ws.db.try_lock(login, {claim_key(ws.name)});
    require(bool{claim}, "QEV ya está abierto en el puesto " + ws.name +
                             ".\nCierre la otra copia, o dé otro nombre a este puesto con la variable QEV_PUESTO.");
    return claim;
}

std::vector<RecordLock> claim_every_workstation_name(Workstation& ws) {
    std::vector<RecordLock> claims;
    QStringList running;
    for (const Login& station : ws.db.walk(login)) {
        RecordLock claim = ws.db.try_lock(login, {claim_key(station.logiwkst)});
        if (claim) {
            claims.push_back(std::move(claim));
        } else {
            running << station.logiwkst;
        }
    }
    require(running.isEmpty(),
            "QEV está abierto en " + running.join(", ") + ". Ciérrelo en esos puestos y vuelva a intentarlo.");
    return claims;
}

}  // namespace qev
