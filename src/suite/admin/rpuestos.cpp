// Lists the workstations.
#include "admin/users/user_directory.h"
#include "platform/printing/listing.h"
#include "startup/workstation_claim.h"

namespace qev::suite {

// Lists the stations unfiltered, with the names of users loaded beforehand.
void rpuestos(Workstation& ws, Output output) {
    const UserNames names{ws.db};
    Listing<Login> listing{ws, "Puestos", output};
    listing.column("Puesto", &Login::logiwkst);
    listing.column("Descripción", &Login::wkstdesc);
    // The stored wkstusua counts only while is_at_work confirms the station is in use. Otherwise
    // the cell stays blank, so an idle station does not appear occupied.
    listing.column(
        "Usuario",
        [&](const Login& station) { return is_at_work(ws, station.logiwkst) ? names.of(station.wkstusua) : Text{}; },
        text(10));
    listing.column("Sucursal", &Login::sucucod);
    listing.column("Sector", &Login::cod_sector);
    listing.column("Sección", &Login::cod_seccio);
    listing.run(ws.db.walk(login));
}

}  // namespace qev::suite
