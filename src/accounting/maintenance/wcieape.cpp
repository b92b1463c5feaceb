// Asks for the closing of a fiscal year and the opening of the next, which replace those of an earlier run.
#include "accounting/maintenance/year_end_panel.h"
#include "schema/journal.h"

namespace qev::own {

void wcieape(Workstation& ws) {
    YearEndPanel panel{ws,
                       {.id = "WCieApe", .caption = "Cierre y Apertura de Cuentas", .help_topic = 40285},
                       "Verificar Fecha de Asiento"};
    panel.runs([&] {
        const Date closing = panel.to, opening = closing + 1;
        panel.audited("Cierre y Apertura" + audit_period(panel.from, panel.to), [&] {
            pelimas(ws, closing, opening, closing_entry_kind);
            int exchange_difference_entry = 0;
            pbcoasdi(ws, closing, exchange_difference_entry);
            if (exchange_difference_entry == 0) panel.restate();
            pcieape(ws, panel.from, panel.to, closing, opening);
        });
        panel.close();
    });
    panel.run();
}

}  // namespace qev::own
