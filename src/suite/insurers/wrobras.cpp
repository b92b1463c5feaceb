// Lists the construction works in the order of their names.
#include <algorithm>

#include "platform/printing/launcher.h"
#include "platform/printing/listing.h"
#include "platform/tables/database.h"
#include "schema/geography.h"
#include "schema/insurers.h"

namespace qev::suite {

void wrobras(Workstation& ws, int /*unused*/) {
    const auto output = ask_output(ws, "Obras");
    if (!output) return;
    // Sorting needs all the works at once, so they are loaded first. The sort is stable: works of
    // the same name stay in the order in which the table gave them.
    std::vector<Obras> works = ws.db.walk(obras).all();
    std::ranges::stable_sort(works, {}, &Obras::obrnomin);
    Listing<Obras> listing{ws, "Obras por Nombre", *output};
    listing.column("Nombre", &Obras::obrnomin);
    listing.column("Obra", &Obras::obrcod);
    // Looked up for each work printed; a department that is not found leaves the name blank and
    // the listing goes on.
    listing.column(
        "Departamento", [&](const Obras& work) { return ws.db.find_or_blank(depart, work.cod_dep).des_dep; },
        type_of(&Depart::des_dep));
    listing.column("Estado", &Obras::obrestado);
    listing.run(works);
}

}  // namespace qev::suite
