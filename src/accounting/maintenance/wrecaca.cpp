// Asks for the period whose entry totals are to be recomputed.
#include "accounting/maintenance/run_panel.h"
#include "platform/tables/database.h"
#include "programs/journal_maintenance.h"
#include "schema/accounting_preferences.h"

namespace qev::own {

void wrecaca(Workstation& ws) {
    // Proposes to start one year before the fiscal year in the preferences: with con_inicio at 1
    // January 2024, from is 1 January 2023.
    Date from = add_years(ws.db.find_or_blank(conpre, preferences_key).con_inicio, -1);
    Date to = start_of_month(ws.today()) - 1;

    RunPanel panel{ws, {.id = "WRecaCa", .caption = "Recalcula Cabezales Asientos", .help_topic = 40305}};
    panel.dates(from, to);
    panel.check_order(from, to, "Verificar Período");
    panel.runs([&] {
        panel.audited("Recalcula Asto. " + audit_period(from, to), [&] { precaca(ws, from, to); });
        // Reached only when the audited run returns, so a run that is refused does not close the
        // panel here.
        panel.close();
    });
    panel.run();
}

}  // namespace qev::own
