/*
 * Prints the events of a span of time and a range of users, with both ends included. The span
 * follows the date and time order of the trail, and the user range then filters what lies inside
 * it.
 */
#include "suite/admin/audit_listing.h"

#include "admin/users/user_directory.h"
#include "platform/printing/listing.h"

namespace qev::suite {
namespace {

// An empty date reads "inicio" and its time is dropped. Trimming removes the space left by a blank
// time.
Text moment_text(Date date, const Text& time) {
    return (date.is_empty() ? "inicio" : date_to_long_text(date) + " " + time).trimmed();
}

// "17:30:00" must take in "17:30:00:999": the tilde sorts after every digit and the colon.
Text end_of(const Text& time) {
    // A blank time becomes "~", which takes in the whole last day. A time that already fills the
    // field loses the tilde to the cut and stays exact.
    return cut(without_trailing_blanks(time) + "~", type_of(&Audito::audihora).width);
}

}  // namespace

void list_audit_trail(Workstation& ws, const AuditRange& range, const Destination& destination) {
    const UserNames names{ws.db};
    Listing<Audito> listing{ws, "Auditoría", destination};
    listing.subtitle(Text{"Del %1 al %2 - Usuarios %3 a %4"}.arg(
        moment_text(range.from, range.from_time), moment_text(range.to, range.to_time), Text::number(range.from_user),
        Text::number(range.to_user)));
    listing.column("Fecha", &Audito::audifecha);
    listing.column("Hora", &Audito::audihora);
    listing.column("Puesto", &Audito::logiwkst);
    listing.column("Código", &Audito::usuacod);
    listing.column(
        "Usuario", [&](const Audito& event) { return names.of(event.usuacod); }, text(10));
    listing.column("Evento", &Audito::auditexto);
    listing.run(ws.db.walk(audito)
                    .from(range.from, range.from_time)
                    .through(range.to, end_of(range.to_time))
                    .where(&Audito::usuacod, Is::at_least, range.from_user)
                    .where(&Audito::usuacod, Is::at_most, range.to_user));
}

}  // namespace qev::suite
