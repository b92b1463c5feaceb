// Finds an entry by its number, whatever its journal and date, and answers with the filters that list it first.
#include "platform/screens/parameter_panel.h"
#include "platform/tables/database.h"
#include "schema/journal.h"

namespace qev::suite {

void wbuscasi(Workstation& ws, int& journal, Date& day, int& entry) {
    ParameterPanel panel{ws, {.id = "WBuscAsi", .caption = "Buscar Asiento"}};
    int number = 0;
    panel.field(number, "Número de Asiento", &Cabast::nro_asient);
    panel.check([&] {
        const auto found = ws.db.find(cabast, number);
        require(found.has_value(), "No existe Asiento.");
        journal = found->tipo_diari;
        day = found->fecha_asie;
        entry = number;
    });
    panel.ask();
}

}  // namespace qev::suite
