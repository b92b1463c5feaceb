// Chooses a locality.
#include "platform/screens/list_panel.h"
#include "schema/geography.h"

namespace qev::suite {

// Passes locali, its code and name columns and the caller's code by reference to choose_code.
void wselloc(Workstation& ws, int& code) {
    choose_code(ws, {.id = "WSelLoc", .caption = "Seleccionar Localidad"}, locali, &Locali::cod_loc, &Locali::des_loc,
                code);
}

}  // namespace qev::suite
