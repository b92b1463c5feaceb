// Lists the job positions.
#include "platform/printing/launcher.h"
#include "platform/printing/listing.h"
#include "platform/tables/database.h"
#include "schema/work_catalogs.h"

namespace qev::suite {

void wlcargos(Workstation& ws, int /*unused*/) {
    const auto output = ask_output(ws, "Cargos");
    // No output chosen means that the user gave up, and nothing is printed.
    if (!output) return;
    Listing<Cargos> listing{ws, "Cargos", *output};
    listing.column("Código", &Cargos::cod_cargo);
    listing.column("Nombre", &Cargos::des_cargo);
    // Prints the policy's code alone, without looking up its description.
    listing.column("Póliza", &Cargos::cod_pol);
    // Comes after the columns, which must be declared before rows are listed.
    listing.run(ws.db.walk(cargos));
}

}  // namespace qev::suite
