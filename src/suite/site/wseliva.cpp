// Chooses a VAT code.
#include "platform/screens/list_panel.h"
#include "schema/vat.h"

namespace qev::suite {

void wseliva(Workstation& ws, int& code) {
    choose_code(ws, {.id = "WSelIva", .caption = "Seleccionar IVA"}, ivas, &Ivas::cod_iva, &Ivas::des_res_iv, code);
}

}  // namespace qev::suite
