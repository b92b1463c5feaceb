// Lists the statistics-and-census codes.
#include "platform/printing/listing.h"
#include "platform/tables/database.h"
#include "schema/returns.h"

namespace qev::suite {

// Walks the whole table of codes, without a filter, and prints the code and detail of each row in
// two columns.
void resycen(Workstation& ws, Output& output) {
    Listing<Esce> listing{ws, "Estadisticas y Censos", output};
    listing.column("Código", &Esce::codeyc);
    listing.column("Detalle", &Esce::deseyc);
    listing.run(ws.db.walk(esce));
}

}  // namespace qev::suite
