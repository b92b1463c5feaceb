/*
 * Shows a walk of events chosen by the caller in a list that the user can narrow by date and by
 * text.
 */
#include "suite/admin/trail_browser.h"

#include "admin/users/audit_columns.h"

namespace qev::suite {

void browse_trail(Workstation& ws, const char* id, const Text& caption, const Text& whose, const Walk<Audito>& events) {
    ListPanel<Audito> list{
        ws, {.id = id, .caption = caption, .help_topic = 40004, .header = Header::login, .banner = whose}};
    // Starts at today; the two fields below write straight into this record.
    Audito filter{.audifecha = ws.today()};
    list.field(filter.audifecha, "Fecha <=");
    list.field(filter.auditexto, "Texto ::", &Audito::auditexto).shown_width(40).same_line();
    // Reads the filter whenever the rows are asked for, so it sees what the user has typed.
    // Emptying the date lifts the upper limit.
    list.rows([&] {
        const auto dated = filter.audifecha.is_empty() ? events : events.through(filter.audifecha);
        return dated.where(&Audito::auditexto, Is::containing, filter.auditexto).backwards();
    });
    add_audit_columns(list);
    list.action(command::confirm).hidden();
    list.run();
}

}  // namespace qev::suite
