// Lists the health insurers.
#include "platform/printing/launcher.h"
#include "platform/printing/listing.h"
#include "platform/tables/database.h"
#include "schema/insurers.h"

namespace qev::suite {

void wlmutual(Workstation& ws, int /*unused*/) {
    const auto output = ask_output(ws, "Mutualistas");
    // No output chosen means the user gave up, so nothing is listed.
    if (!output) return;
    Listing<Mutual> listing{ws, "Mutualistas", *output};
    listing.column("Código", &Mutual::cod_mutual);
    listing.column("Nombre", &Mutual::des_mutual);
    listing.column("Dirección", &Mutual::dir_mutual);
    listing.column("Teléfono", &Mutual::tel_mutual);
    // The rows go straight from the table to the listing, with no sorting and no filter here.
    listing.run(ws.db.walk(mutual));
}

}  // namespace qev::suite
