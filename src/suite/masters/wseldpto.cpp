// Chooses a department.
#include "platform/screens/list_panel.h"
#include "schema/geography.h"

namespace qev::suite {

// Leaves the choice to choose_code, giving it depart's code and name columns and the caller's
// variable.
void wseldpto(Workstation& ws, int& code) {
    choose_code(ws, {.id = "WSelDpto", .caption = "Seleccionar Departamento"}, depart, &Depart::cod_dep,
                &Depart::des_dep, code);
}

}  // namespace qev::suite
