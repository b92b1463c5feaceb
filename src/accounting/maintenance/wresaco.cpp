// Asks for the month whose balances are to be rebuilt.
#include "accounting/maintenance/run_panel.h"
#include "programs/journal_maintenance.h"

namespace qev::own {

void wresaco(Workstation& ws) {
    const Date lock_date = read_lock_date(ws);
    int month = ws.today().month(), year = ws.today().year();
    // Computed on each call, so the checks and the run use the month and year as typed, not those
    // proposed at the opening.
    const auto first_day = [&] { return date_from_ymd(year, month, 1); };

    RunPanel panel{ws, {.id = "WReSaCo", .caption = "Recalcula Saldos Contabilidad", .help_topic = 40308}};
    panel.field(month, "Mes", number(2));
    panel.field(year, "Año", number(4));
    panel.check([&] { return month >= 1 && month <= 12; }, "Verificar Mes");
    // Compares the month's last day: with a lock date of 31 March 2024, March is refused and April
    // passes. An empty lock date bars no month.
    panel.check([&] { return lock_date.is_empty() || end_of_month(first_day()) > lock_date; }, month_is_locked);
    panel.check([&] { return year >= 1990 && year <= 2050; }, "Verificar Año");
    panel.runs([&] {
        panel.audited("Recalcular Saldos Contables al " + date_to_text(first_day()), [&] { presaco(ws, first_day()); });
    });
    panel.run();
}

}  // namespace qev::own
