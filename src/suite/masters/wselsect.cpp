// Chooses a sector.
#include "platform/screens/list_panel.h"
#include "programs/premises.h"
#include "schema/premises.h"

namespace qev::suite {

// Ties choose_code to the sector table, which has no premises in its key here, and the caller's
// code.
void wselsect(Workstation& ws, int& code) {
    choose_code(ws, {.id = "WSelSect", .caption = "Seleccionar Sector"}, sector, &Sector::cod_sector,
                &Sector::des_sector, code);
}

}  // namespace qev::suite
