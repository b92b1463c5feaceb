// Turns the raw marks of the time clock into time cards and punches. Each raw mark is converted once, in the
// transaction that adds its card and punch, so that a punch deleted since stays deleted.
#include <unordered_map>

#include "platform/tables/database.h"
#include "programs/timecards.h"
#include "schema/employees.h"
#include "schema/timecards.h"

namespace qev::own {
namespace {

// Marks a transaction: a cancel, or a crash, leaves none of them half converted.
constexpr std::size_t marks_per_write = 2000;
constexpr int on_schedule = 1;

struct Placing {
    int cod_horari = 0, cod_local = 0, cod_sector = 0, cod_seccio = 0;
};

// "A" and "D" are entries, "B" and "E" exits; any other key is never converted.
Text direction_of(const Text& key) {
    if (key == "A" || key == "D") return "E";
    if (key == "B" || key == "E") return "S";
    return {};
}

void convert(Workstation& ws, const std::vector<Reloj>& marks, const std::unordered_map<int, Placing>& staff,
             int branch) {
    ws.db.transaction([&] {
        const RecordLock cards = ws.db.lock_all_records(pfeces);
        const RecordLock punches = ws.db.lock_all_records(phores);
        for (const Reloj& mark : marks) {
            const auto found = staff.find(mark.xrelpers);
            const Placing place = found == staff.end() ? Placing{} : found->second;
            // The minutes are the hundredths, exactly: 8.05 is 8:05 and 25.75 is 25 h 75 min.
            const std::int64_t hundredths = mark.xrelhora.rounded(2, Rounding::half_away_from_zero).units();
            ws.db.insert_if_missing(pfeces, {mark.xrelpers, mark.xreldia, place.cod_horari});
            ws.db.insert_if_missing(phores, {.cod_per = mark.xrelpers,
                                             .feceos = mark.xreldia,
                                             .peos = direction_of(mark.xreltecla),
                                             .phoras = static_cast<int>(hundredths / 100),
                                             .pminut = static_cast<int>(hundredths % 100),
                                             .pautoriza = mark.xrelauto,
                                             .maresucuco = branch,
                                             .maresituac = on_schedule,
                                             .marelocal = place.cod_local,
                                             .maresector = place.cod_sector,
                                             .mareseccio = place.cod_seccio});
            ws.db.execute("UPDATE reloj SET xrelconv = 'S' WHERE xreldia = ? AND xrelnro = ?",
                          {mark.xreldia, mark.xrelnro});
        }
    });
}

}  // namespace

void primport(Workstation& ws, int& branch) {
    std::unordered_map<int, Placing> staff;
    for (const Person& employee : ws.db.walk(person)) {
        staff[employee.cod_per] = {employee.cod_horari, employee.cod_local, employee.cod_sector, employee.cod_seccio};
    }
    std::vector<Reloj> pending;
    const auto flush = [&] {
        if (!pending.empty()) convert(ws, pending, staff, branch);
        pending.clear();
    };
    for (const Reloj& mark : ws.db.walk(reloj).where(&Reloj::xrelconv, Is::different, Text{"S"})) {
        if (direction_of(mark.xreltecla).isEmpty()) continue;
        pending.push_back(mark);
        if (pending.size() == marks_per_write) flush();
    }
    flush();
}

}  // namespace qev::own
