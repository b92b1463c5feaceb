// Chooses a country.
#include "platform/screens/list_panel.h"
#include "schema/geography.h"

namespace qev::suite {

// The whole dialogue is choose_code's; this supplies paises, its two columns and the caller's
// code.
void wselpais(Workstation& ws, int& code) {
    choose_code(ws, {.id = "WSelPais", .caption = "Seleccionar País"}, paises, &Paises::cod_pais, &Paises::des_pais,
                code);
}

}  // namespace qev::suite
