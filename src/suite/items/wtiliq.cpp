// Chooses a liquidation type.
#include "platform/screens/list_panel.h"
#include "schema/salary_items.h"

namespace qev::suite {

// The code is a text here, chosen by its description and handed back through `type`.
void wtiliq(Workstation& ws, Text& type) {
    choose_code(ws, {.id = "WTiLiq", .caption = "Seleccionar Tipo de Liquidación", .help_topic = 96}, liqtip,
                &Liqtip::liq_tipo, &Liqtip::deslitip, type);
}

}  // namespace qev::suite
