#include "startup/workstation_claim.h"

#include <QStringList>

#include "platform/tables/database.h"
#include "programs/journal.h"
#include "schema/users.h"

namespace qev {

namespace {

const Text company_kept_elsewhere =
    "Otro puesto está verificando o reorganizando la base de datos. Espere a que termine y vuelva a intentarlo.";

// A key too long for any row, so that the supervisor can still edit the workstation's own.
Text claim_key(const Text& name) {
    return padded_right(name, type_of(&Login::logiwkst).width) + '*';
}

// Held by whoever has the company to itself, and unlike any workstation's claim.
Text gate_key() {
    return padded_right({}, type_of(&Login::logiwkst).width) + "**";
}

void mark(Database& db, const Text& station, const Text& type, int number) {
    db.transaction([&] {
        const auto row = db.walk(login).matching(station);
        row.set_all(&Login::wkstdtip, type);
        row.set_all(&Login::wkstdnro, number);
    });
}

}  // namespace

RecordLock claim_workstation_name(Workstation& ws) {
    RecordLock claim = ws.db.try_lock_from_the_living(login, {claim_key(ws.name)});
    if (!claim) {
        require(!ws.db.is_locked_elsewhere(login, {gate_key()}), company_kept_elsewhere);
        // A name cut from a longer one may be another machine's, whose name begins alike.
        const WorkstationName own = this_workstation();
        refuse("QEV ya está abierto en el puesto " + ws.name + ".\n" +
               (own.name == ws.name && !own.cut_advice.isEmpty()
                    ? own.cut_advice
                    : Text{"Cierre la otra copia, o dé otro nombre a este puesto con la variable QEV_PUESTO."}));
    }
    ws.db.set_workstation(ws.name);
    // Those who want the company to themselves take the gate, then look for the others by their rows: a workstation
    // never seen before has none until it first logs in. So the claim comes first, then the row, then a look at the
    // gate: whoever takes it after that look finds the row, and the claim held.
    ws.db.insert_if_missing(login, {.logiwkst = ws.name, .wkstdesc = ws.name, .sucucod = 1});
    require(!ws.db.is_locked_elsewhere(login, {gate_key()}), company_kept_elsewhere);
    // What cannot be finished now, such as an entry dated before a lock date set since, stays noted for the check:
    // it must not keep the workstation from starting.
    try {
        finish_what_was_left(ws, ws.name);
    } catch (const Failure&) {
    }
    return claim;
}

std::vector<RecordLock> claim_every_workstation_name(Workstation& ws) {
    std::vector<RecordLock> claims;
    RecordLock gate = ws.db.try_lock(login, {gate_key()});
    require(bool{gate}, company_kept_elsewhere);
    claims.push_back(std::move(gate));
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

// The row notes one document. What the last one left, when the clerk cancelled the wait to finish it, is finished
// before another is noted over it; what cannot be finished now is left to the check, which finds it without a note.
void note_document(Workstation& ws, const Text& type, int number) {
    ws.db.transaction([&] {
        if (number != 0) {
            try {
                finish_what_was_left(ws, ws.name);
            } catch (const Failure&) {
            }
        }
        mark(ws.db, ws.name, number == 0 ? Text{} : type, number);
    });
}

void finish_what_was_left(Workstation& ws, const Text& station) {
    const auto row = ws.db.find(login, station);
    if (!row || row->wkstdtip != entry_being_typed) return;
    ws.db.transaction([&] {
        presras(ws, row->wkstdnro);
        mark(ws.db, station, {}, 0);
    });
}

bool is_at_work(Workstation& ws, const Text& station) {
    return station == ws.name || ws.db.is_locked_elsewhere(login, {claim_key(station)});
}

}  // namespace qev
