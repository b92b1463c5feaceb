// The printout of the figures of outside liquidations over a large staff.
#include "bench.h"
#include "programs/liquidation.h"
#include "schema/employees.h"
#include "schema/liquidation.h"

namespace qev::bench {
namespace {

constexpr int employees = 10'000;
// Also the number of the last month, so it cannot pass 12.
constexpr int lines_each = 12;

// Codes from past the large book's staff, so that only these have lines.
constexpr int first_code = 500'000;

// Builds both lists in memory first, at full scale 10,000 people and 120,000 lines, and stores
// each with one call. The amounts follow the month, so every person has the same twelve lines
// under another code.
void accumulate(Trial& trial) {
    std::vector<Person> staff;
    std::vector<Aghe> lines;
    for (int i = 0; i < trial.scaled(employees); ++i) {
        const int code = first_code + i;
        staff.push_back({.cod_per = code, .prinom_per = "MARIA", .segnom_per = "LUISA", .priape_per = "PEREZ"});
        for (int month = 1; month <= lines_each; ++month) {
            lines.push_back({.cod_per = code,
                             .aghefecha = date_from_ymd(2025, month, 28),
                             .aghehoras = Decimal{month},
                             .agheaguin = Decimal{1'000 * month},
                             .licdige = Decimal{month % 3}});
        }
    }
    // People go in before the lines that carry their codes.
    trial.ws.db.insert_all(person, staff);
    trial.ws.db.insert_all(aghe, lines);
}

const Cases cases{
    {.name = "outside liquidations to the preview",
     .prepare = accumulate,
     .run = [](Trial& trial) { return timed([&] { rsaghe(trial.ws); }); },
     .floor =
         [](Trial& trial) {
             // The inner join leaves out whoever has no lines, and the order is by person and then
             // by date.
             return trial.plain_sql(
                 "SELECT p.cod_per, p.prinom_per, p.segnom_per, p.priape_per, p.segape_per, a.aghefecha, a.aghehoras, "
                 "a.agheagsa, a.agheaguin, a.licdige, a.agirp, a.agimfason FROM aghe a JOIN person p ON p.cod_per = "
                 "a.cod_per ORDER BY a.cod_per, a.aghefecha;");
         }},
};

}  // namespace
}  // namespace qev::bench
