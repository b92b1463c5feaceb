// Asks for the exchange-difference entries of a period, which replace those of an earlier run.
#include "accounting/maintenance/year_end_panel.h"
#include "platform/tables/database.h"
#include "schema/journal.h"

namespace qev::own {

void wcondifc(Workstation& ws) {
    YearEndPanel panel{
        ws, {.id = "WConDifc", .caption = "Asiento Dif.Cambio y Dev.Mone.", .help_topic = 40286}, "Verificar Período"};
    panel.runs([&] {
        ws.db.transaction([&] {
            pelimas(ws, panel.to, panel.to, exchange_difference_entry_kind);
            panel.restate();
        });
        panel.close();
    });
    panel.run();
}

}  // namespace qev::own
