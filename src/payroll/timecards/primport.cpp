// Turns the raw marks of the time clock into time cards and punches. Each raw mark is converted once, in the
// transaction that adds its card and punch, so that a punch deleted since stays deleted; a corrected one brings the
// punch that it made in line with it.
#include "payroll/timecards/raw_marks.h"
#include "platform/tables/database.h"
#include "programs/timecards.h"
#include "schema/employees.h"

namespace qev::own {
namespace {

// "A" and "D" are entries, "B" and "E" exits; a mark of any other key is never converted, and neither is one whose
// hour a punch cannot hold. An employee who is not on the staff gives zeros.
constexpr auto unconverted = R"(
    FROM reloj r LEFT JOIN person p ON p.cod_per = r.xrelpers
    WHERE r.xrelconv <> 'S' AND r.xreltecla IN ('A', 'B', 'D', 'E') AND r.xrelhora >= 0 AND r.xrelhora < ?)";

// The unique keys keep a card or a punch from being added twice, also by two workstations at once, and leave a
// stored one as it is.
constexpr auto add_cards = R"(
    INSERT INTO pfeces (cod_per, feceos, hiscodhor)
    SELECT DISTINCT r.xrelpers, r.xreldia, COALESCE(p.cod_horari, 0) %1
    ON CONFLICT DO NOTHING)";

// The minutes are the hundredths, exactly: 8.05 is 8:05, and 25.75 is 25 h 75 min. Dividing by a hundredth as it is
// stored gives the hundredths on both engines.
constexpr auto add_punches = R"(
    INSERT INTO phores (cod_per, feceos, peos, phoras, pminut, pautoriza, maresucuco, maresituac, marelocal,
                        maresector, mareseccio)
    SELECT r.xrelpers, r.xreldia, CASE WHEN r.xreltecla IN ('A', 'D') THEN 'E' ELSE 'S' END,
           CAST(r.xrelhora / ? AS integer) / 100, CAST(r.xrelhora / ? AS integer) % 100, r.xrelauto, ?, 1,
           COALESCE(p.cod_local, 0), COALESCE(p.cod_sector, 0), COALESCE(p.cod_seccio, 0) %1
    ON CONFLICT DO NOTHING)";

constexpr auto mark_converted = R"(
    UPDATE reloj SET xrelconv = 'S'
    WHERE xrelconv <> 'S' AND xreltecla IN ('A', 'B', 'D', 'E') AND xrelhora >= 0 AND xrelhora < ?)";

// The punch that a corrected mark made is moved to where the mark now says, onto a card of its own; where a punch is
// there already, or the mark now makes none, it goes. One that was deleted stays deleted. A mark that had made no
// punch is left to the conversion of new marks.
void follow_correction(Database& db, Reloj mark) {
    const std::optional<Sameness> made = sameness_from(mark.xreltarj);
    const std::optional<PunchKey> was = made ? punch_of(*made) : std::nullopt;
    Reloj followed = mark;
    followed.xreltarj = {};
    followed.xrelconv = was ? "S" : "";
    db.update(reloj, mark, followed);
    if (!was) return;

    const std::optional<Phores> punch =
        db.find(phores, was->employee, mark.xreldia, was->direction, was->hour, was->minutes);
    if (!punch) return;
    const std::optional<PunchKey> now = punch_of(sameness_of(mark));
    if (!now ||
        (*now != *was && db.exists(phores, now->employee, mark.xreldia, now->direction, now->hour, now->minutes))) {
        db.remove(phores, was->employee, mark.xreldia, was->direction, was->hour, was->minutes);
        return;
    }
    Phores moved = *punch;
    moved.cod_per = now->employee;
    moved.peos = now->direction;
    moved.phoras = now->hour;
    moved.pminut = now->minutes;
    moved.pautoriza = mark.xrelauto;
    if (now->employee != was->employee) {
        const Person employee = db.find_or_blank(person, now->employee);
        moved.marelocal = employee.cod_local;
        moved.maresector = employee.cod_sector;
        moved.mareseccio = employee.cod_seccio;
        db.insert_if_missing(pfeces, {now->employee, mark.xreldia, employee.cod_horari});
    }
    db.update(phores, *punch, moved);
}

}  // namespace

void primport(Workstation& ws, int& branch) {
    const SqlValue past_the_last_hour = stored_as(&Reloj::xrelhora, Decimal{100});
    const SqlValue hundredth = stored_as(&Reloj::xrelhora, Decimal::from_units(1, 2));
    const std::string cards = Text{add_cards}.arg(unconverted).toStdString();
    const std::string punches = Text{add_punches}.arg(unconverted).toStdString();
    ws.db.transaction([&] {
        const RecordLock held_cards = ws.db.lock_all_records(pfeces);
        const RecordLock held_punches = ws.db.lock_all_records(phores);
        const auto corrected = ws.db.walk(reloj)
                                   .where(&Reloj::xrelconv, Is::different, Text{"S"})
                                   .where(&Reloj::xreltarj, Is::different, Text{});
        for (const Reloj& mark : corrected.all()) follow_correction(ws.db, mark);
        ws.db.execute(cards.c_str(), {past_the_last_hour});
        ws.db.execute(punches.c_str(), {hundredth, hundredth, branch, past_the_last_hour});
        ws.db.execute(mark_converted, {past_the_last_hour});
    });
}

}  // namespace qev::own
