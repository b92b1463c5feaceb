// Chooses a job position.
#include "platform/screens/list_panel.h"
#include "schema/work_catalogs.h"

namespace qev::suite {

// The applicant's form uses this as the prompt of its position field, and the choice returns
// through the reference.
void wselcarg(Workstation& ws, int& position) {
    choose_code(ws, {.id = "WSelCarg", .caption = "Seleccionar Cargo", .help_topic = 40171}, cargos, &Cargos::cod_cargo,
                &Cargos::des_cargo, position);
}

}  // namespace qev::suite
