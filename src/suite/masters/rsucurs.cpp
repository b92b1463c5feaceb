// Lists the branches.
#include "platform/printing/listing.h"
#include "platform/tables/database.h"
#include "schema/company.h"

namespace qev::suite {

void rsucurs(Workstation& ws, Output output) {
    Listing<Sucu> listing{ws, "Sucursales", output};
    listing.column("Código", &Sucu::sucucod);
    listing.column("Nombre", &Sucu::sucunom);
    listing.column("Dirección", &Sucu::sucudir);
    listing.column("Teléfono", &Sucu::sucutel);
    // The walk has no condition, so the whole table is listed; with no branches the listing has no
    // rows.
    listing.run(ws.db.walk(sucu));
}

}  // namespace qev::suite
