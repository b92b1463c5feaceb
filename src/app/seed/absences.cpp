// The sample's absence codes, a few of each discount, and a few absences of the last days.
#include "schema/absences.h"

#include "app/seed/seed.h"
#include "platform/tables/database.h"

namespace qev {

void sample_absences(Workstation& ws) {
    Database& db = ws.db;
    for (const Inasis& code : std::vector<Inasis>{
             {1, "ENFERMEDAD", "E", "N", 0, "N"},
             {2, "ACCIDENTE DE TRABAJO", "A", "N", 0, "N"},
             {3, "FALTA SIN AVISO", "S", "S", 1, "S"},
             {4, "FALTA CON AVISO", "J", "S", 1, "N"},
             {5, "SANCION", "X", "S", 1, "S"},
             {6, "LLEGADA TARDE", "C", "C", 3, "N"},
             {7, "SALIDA ANTICIPADA", "C", "C", 3, "N"},
         }) {
        db.insert_if_missing(inasis, code);
    }
    // Within the period that the absences panel opens on.
    const Date today = ws.today();
    for (const Faltas& absence : std::vector<Faltas>{
             {2, today - 3, today - 1, "INA", 1, today - 3, today - 3, today - 3, "D", Decimal{3}},
             {5, today - 1, today - 1, "INA", 3, {}, {}, today - 1, "D", Decimal{1}},
             {7, today - 2, today - 2, "INA", 6, today - 2, {}, today - 2, "D", Decimal{0}},
         }) {
        db.insert_if_missing(faltas, absence);
    }
}

}  // namespace qev
