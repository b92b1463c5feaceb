// Checks the stored data and rebuilds every index, with the company to this workstation alone.
#include <QStringList>

#include "accounting/journal/posting.h"
#include "platform/tables/database.h"
#include "programs/database_maintenance.h"
#include "schema/users.h"
#include "startup/workstation_claim.h"

namespace qev::own {
namespace {

// A header that lost its note, as a wait cancelled while its entry was being dropped once left it, has nobody else to
// finish it: the journal never keeps an entry without lines. What is still noted, this workstation's own in the making
// among it, is left to the note.
void drop_entries_without_lines(Workstation& ws, std::vector<Text>& problems) {
    std::vector<int> empty;
    ws.db.select(
        "SELECT nro_asient FROM cabast WHERE NOT EXISTS (SELECT 1 FROM linast WHERE linast.nro_asient = "
        "cabast.nro_asient) AND NOT EXISTS (SELECT 1 FROM login WHERE login.wkstdtip = ? AND "
        "login.wkstdnro = cabast.nro_asient) ORDER BY nro_asient",
        {Text{entry_being_typed}}, [&](const SqlRow& row) { empty.push_back(row.integer(0)); });
    for (const int number : empty) {
        try {
            delete_entry(ws.db, number);
        } catch (const Failure& failure) {
            problems.push_back(
                Text{"El asiento %1 no tiene renglones, y no se pudo eliminar: %2"}.arg(number).arg(failure.message()));
        }
    }
}

}  // namespace

void chkindx(Workstation& ws, bool) {
    const std::vector<RecordLock> claims = claim_every_workstation_name(ws);
    ws.ui.show_status_message("Verificando la base de datos ...");
    const Database::CheckReport report = ws.db.check_and_reindex(declared_tables());
    std::vector<Text> problems = report.problems;
    // What workstations killed and never started again left half made; this one's own may be in the making still.
    // What cannot be finished, such as an entry dated before a lock date set since, stays noted, and is told.
    for (const Login& station : ws.db.walk(login).where(&Login::wkstdtip, entry_being_typed).all()) {
        if (station.logiwkst == ws.name) continue;
        try {
            finish_what_was_left(ws, station.logiwkst);
        } catch (const Failure& failure) {
            problems.push_back(Text{"El asiento %1, que el puesto %2 dejó a medias, no se pudo terminar: %3"}
                                   .arg(station.wkstdnro)
                                   .arg(station.logiwkst, failure.message()));
        }
    }
    drop_entries_without_lines(ws, problems);
    ws.ui.show_status_message({});
    // A run that found nothing wrong ends without a word, but for what it looked at where that hangs on the database;
    // what it found is told.
    if (problems.empty()) {
        if (!report.looked_at.isEmpty()) ws.ui.show_message_box({.text = report.looked_at});
        return;
    }
    QStringList lines;
    for (const Text& problem : problems) lines << problem;
    if (!report.looked_at.isEmpty()) lines << report.looked_at;
    ws.ui.show_error_box("Se encontraron problemas en la base de datos:\n" + lines.join(u'\n'));
}

}  // namespace qev::own
