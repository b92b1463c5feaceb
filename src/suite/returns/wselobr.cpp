// Chooses a construction work.
#include "platform/screens/list_panel.h"
#include "schema/insurers.h"

namespace qev::suite {

// Shows the works by code and name in the common selection panel, with `work` as the code to
// choose.
void wselobr(Workstation& ws, int& work) {
    choose_code(ws, {.id = "WSelObr", .caption = "Seleccionar Obra", .help_topic = 40070}, obras, &Obras::obrcod,
                &Obras::obrnomin, work);
}

}  // namespace qev::suite
