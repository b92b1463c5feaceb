// Stores the header of a new entry, in the name of the user logged in.
#include "accounting/journal/posting.h"
#include "platform/tables/database.h"
#include "programs/journal.h"
#include "programs/startup.h"
#include "schema/users.h"
#include "startup/workstation_claim.h"

namespace qev::suite {

void pgrcaas(Workstation& ws, int entry, Date day, int journal, int branch) {
    require(entry > 0, "No se obtuvo un número de asiento");
    Cabast header{.nro_asient = entry, .fecha_asie = day, .tipo_diari = journal, .csucucod = branch};
    Text user_name;
    pgetusua(ws, header.usuacod, user_name);
    // Noted with it, so that a kill while the clerk types leaves nothing that is not cleaned.
    ws.db.transaction([&] {
        add_entry(ws.db, {header});
        note_document(ws, entry_being_typed, entry);
    });
}

}  // namespace qev::suite
