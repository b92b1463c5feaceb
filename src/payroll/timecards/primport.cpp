// Turns the raw marks of the time clock into time cards and punches. Each raw mark is converted once, in the
// transaction that adds its card and punch, so that a punch deleted since stays deleted.
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/tables/database.h"
#include "programs/timecards.h"
#include "schema/employees.h"
#include "schema/timecards.h"

namespace qev::own {
namespace {

// Marks a transaction: a crash leaves none of them half converted.
constexpr int marks_per_write = 20000;
constexpr int rows_per_statement = 200;
constexpr int on_schedule = 1;
// A punch holds two digits of hours; a later raw mark cannot be one.
const Decimal past_the_last_hour{100};

struct Placing {
    int cod_horari = 0, cod_local = 0, cod_sector = 0, cod_seccio = 0;
};
using Staff = std::unordered_map<int, Placing>;

struct RawKey {
    Date day;
    int order = 0;
};

// "A" and "D" are entries, "B" and "E" exits; any other key is never converted.
Text direction_of(const Text& key) {
    if (key == "A" || key == "D") return "E";
    if (key == "B" || key == "E") return "S";
    return {};
}

bool converts(const Reloj& mark) {
    return !direction_of(mark.xreltecla).isEmpty() && mark.xrelhora < past_the_last_hour;
}

// Inserts the rows whose key is not stored yet, `columns` values to a row; a stored key is left alone.
void insert_missing(Database& db, const char* head, int columns, const SqlValues& values) {
    const std::size_t per_statement = static_cast<std::size_t>(rows_per_statement * columns);
    std::string row = "(?";
    for (int column = 1; column < columns; ++column) row += ",?";
    row += ')';
    for (std::size_t start = 0; start < values.size(); start += per_statement) {
        const std::size_t end = std::min(values.size(), start + per_statement);
        std::string sql = head;
        for (std::size_t at = start; at < end; at += columns) sql += (at == start ? " VALUES " : ",") + row;
        sql += " ON CONFLICT DO NOTHING";
        db.execute(sql.c_str(), SqlValues{values.begin() + static_cast<std::ptrdiff_t>(start),
                                          values.begin() + static_cast<std::ptrdiff_t>(end)});
    }
}

// Converts the next marks after `after`, and answers the last one read; nothing when none was left.
std::optional<RawKey> convert_next(Workstation& ws, const Staff& staff, int branch,
                                   const std::optional<RawKey>& after) {
    std::optional<RawKey> last;
    ws.db.transaction([&] {
        last.reset();
        const RecordLock cards = ws.db.lock_all_records(pfeces);
        const RecordLock punches = ws.db.lock_all_records(phores);
        auto pending = ws.db.walk(reloj).where(&Reloj::xrelconv, Is::different, Text{"S"});
        if (after) pending = pending.after(after->day, after->order);
        std::optional<RawKey> first;
        std::set<std::pair<int, Date>> carded;
        SqlValues card_values, punch_values;
        int read = 0;
        for (const Reloj& mark : pending) {
            if (!first) first = RawKey{mark.xreldia, mark.xrelnro};
            last = RawKey{mark.xreldia, mark.xrelnro};
            if (converts(mark)) {
                const auto found = staff.find(mark.xrelpers);
                const Placing place = found == staff.end() ? Placing{} : found->second;
                if (carded.insert({mark.xrelpers, mark.xreldia}).second) {
                    card_values.insert(card_values.end(), {mark.xrelpers, mark.xreldia, place.cod_horari});
                }
                // The minutes are the hundredths, exactly: 8.05 is 8:05 and 25.75 is 25 h 75 min.
                const std::int64_t hundredths = mark.xrelhora.rounded(2, Rounding::half_away_from_zero).units();
                punch_values.insert(
                    punch_values.end(),
                    {mark.xrelpers, mark.xreldia, direction_of(mark.xreltecla), hundredths / 100, hundredths % 100,
                     mark.xrelauto, branch, on_schedule, place.cod_local, place.cod_sector, place.cod_seccio});
            }
            if (++read == marks_per_write) break;
        }
        if (!last) return;
        insert_missing(ws.db, "INSERT INTO pfeces (cod_per, feceos, hiscodhor)", 3, card_values);
        insert_missing(ws.db,
                       "INSERT INTO phores (cod_per, feceos, peos, phoras, pminut, pautoriza, maresucuco, maresituac, "
                       "marelocal, maresector, mareseccio)",
                       11, punch_values);
        // The marks read are those of this key range that convert; no other workstation writes meanwhile.
        ws.db.execute(
            "UPDATE reloj SET xrelconv = 'S' WHERE (xreldia, xrelnro) >= (?, ?) AND (xreldia, xrelnro) <= (?, ?) "
            "AND xrelconv <> 'S' AND xreltecla IN ('A', 'B', 'D', 'E') AND xrelhora < ?",
            {first->day, first->order, last->day, last->order, stored_as(&Reloj::xrelhora, past_the_last_hour)});
    });
    return last;
}

}  // namespace

void primport(Workstation& ws, int& branch) {
    Staff staff;
    for (const Person& employee : ws.db.walk(person)) {
        staff[employee.cod_per] = {employee.cod_horari, employee.cod_local, employee.cod_sector, employee.cod_seccio};
    }
    std::optional<RawKey> after;
    while (const auto last = convert_next(ws, staff, branch, after)) after = last;
}

}  // namespace qev::own
