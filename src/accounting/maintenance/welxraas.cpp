// Asks for the journal and the period whose entries are to be deleted.
#include "accounting/maintenance/run_panel.h"
#include "platform/tables/database.h"
#include "programs/journal_maintenance.h"
#include "schema/journal.h"

namespace qev::own {

void welxraas(Workstation& ws) {
    // Both ends start at today, so the proposed range is a single day.
    Date from = ws.today(), to = ws.today();
    int journal = general_journal;
    Text consent = "N";

    RunPanel panel{ws, {.id = "WElxRaAs", .caption = "Eliminación Asientos x Rango", .help_topic = 40292}};
    panel.dates(from, to);
    panel.choice(journal, "Diario",
                 {{1, "General"}, {2, "Caja y Fondos"}, {3, "Ventas"}, {4, "Compras"}, {5, "Costo Ventas"}});
    panel.field(consent, "Pulse 'S' para Confirmar ->", text(1)).capitals();
    panel.runs([&] {
        // Confirming with the initial N deletes nothing and writes no audit line.
        if (consent != "S") return;
        // Stands outside audited, so a range without entries is refused before the transaction
        // starts. Both ends carry the same journal, since CABDFN is walked by journal first and
        // then by date.
        require(ws.db.walk(cabast, CABDFN).from(journal, from).through(journal, to).any(),
                "No encontro Rango Solicitado");
        panel.audited("Elimina Astos." + audit_period(from, to) + " TD " + Text::number(journal),
                      [&] { pelxraas(ws, from, to, journal); });
    });
    panel.run();
}

}  // namespace qev::own
