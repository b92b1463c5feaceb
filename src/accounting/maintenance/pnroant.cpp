// Notes in each entry, and in its lines and footers, the number that it has now.
#include "accounting/maintenance/batch_run.h"
#include "platform/tables/database.h"
#include "programs/journal_maintenance.h"

namespace qev::own {

void pnroant(Workstation& ws) {
    run_holding(ws, {&cabast, &linast, &pieast}, [&] {
        ws.ui.show_status_message("Guardando los números actuales");
        ws.db.execute(
            "UPDATE cabast SET nroasan = nro_asient, annroas = CASE WHEN annroas = 0 THEN nro_asient ELSE annroas END "
            "WHERE nroasan <> nro_asient OR annroas = 0");
        ws.db.execute(
            "UPDATE linast SET lnroasan = nro_asient "
            "WHERE lnroasan <> nro_asient AND nro_asient IN (SELECT nro_asient FROM cabast)");
        ws.db.execute(
            "UPDATE pieast SET pnroasan = nro_asient "
            "WHERE pnroasan <> nro_asient AND nro_asient IN (SELECT nro_asient FROM cabast)");
    });
}

}  // namespace qev::own
