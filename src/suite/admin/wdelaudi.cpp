// Purges a range of dates from the audit trail, and leaves word of it there.
#include "admin/users/supervisor_rules.h"
#include "platform/screens/parameter_panel.h"
#include "platform/tables/database.h"
#include "programs/printing.h"
#include "programs/startup.h"
#include "schema/users.h"

namespace qev::suite {

void wdelaudi(Workstation& ws) {
    require_may_delete_trail(session_user(ws));

    Date from, to;
    ParameterPanel panel{
        ws, {.id = "WDelAudi", .caption = "Borrar Auditoría", .help_topic = 40004, .header = Header::company}};
    panel.period(from, to);
    // The end date is required. The start may be empty, since the check asks only that it not be
    // later than the end.
    panel.check([&] { return !to.is_empty() && from <= to; }, "Verificar Período");
    panel.runs([&] {
        const auto events = ws.db.walk(audito).from(from).through(to);
        const Text period = period_text(ws, from, to);
        // This count serves the question. The trail may grow before the answer: if 120 were
        // counted and 3 more arrive in the period, 123 are removed, and that is the number
        // recorded.
        const auto count = events.count();
        require(count > 0, "No hay registros que cumplan la condicion");
        if (!ws.ui.ask_confirmation(Text{"Borra la auditoría del %1 (registros: %2)?"}.arg(period).arg(count))) return;

        // The removal and its record stand or fall together. The record is written last, because
        // in a period that includes today it would otherwise be removed with the rest.
        ws.db.transaction([&] {
            const auto removed = events.remove_all();
            paudit(ws, 0, Text{"Borrado de Auditoría del %1 (registros: %2)"}.arg(period).arg(removed));
        });
        panel.close();
    });
    panel.run();
}

}  // namespace qev::suite
