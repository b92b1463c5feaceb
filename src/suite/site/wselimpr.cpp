// Chooses a printer.
#include "platform/screens/list_panel.h"
#include "schema/site.h"

namespace qev::suite {

// Shows the printers by code and name in the common selection panel, with `code` as the choice.
void wselimpr(Workstation& ws, int& code) {
    choose_code(ws, {.id = "WSelImpr", .caption = "Seleccionar Impresora"}, impres, &Impres::imprcod,
                &Impres::imprnombre, code);
}

}  // namespace qev::suite
