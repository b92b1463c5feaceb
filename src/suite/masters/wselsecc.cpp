// Chooses a section.
#include "platform/screens/list_panel.h"
#include "schema/premises.h"

namespace qev::suite {

// Ties the shared choose_code dialogue to seccio and its two columns, with the caller's code.
void wselsecc(Workstation& ws, int& code) {
    choose_code(ws, {.id = "WSelSecc", .caption = "Seleccionar Sección"}, seccio, &Seccio::cod_seccio,
                &Seccio::des_seccio, code);
}

}  // namespace qev::suite
