// The absences panel over many years of absences, of which only those of the last days pass its period.
#include "bench.h"
#include "programs/absences.h"
#include "schema/absences.h"
#include "schema/employees.h"

namespace qev::bench {
namespace {

constexpr int employees = 2'000;
constexpr int absences = 200'000;
constexpr int recent_every = 10'000;  // one absence in so many falls in the panel's period

void record_absences(Trial& trial) {
    std::vector<Person> staff;
    for (int code = 1; code <= trial.scaled(employees); ++code)
        staff.push_back({.cod_per = code, .priape_per = "SOSA"});
    trial.ws.db.insert_all(person, staff);
    const Date today = trial.ws.today();
    const Date long_ago = date_from_ymd(2000, 1, 1);
    std::vector<Faltas> rows;
    const int count = trial.scaled(absences);
    const int per_employee = count / static_cast<int>(staff.size());
    for (int at = 0; at < count; ++at) {
        const Date start = at % recent_every == 0 ? today - 2 : long_ago + at % per_employee * 20;
        rows.push_back({.cod_per = 1 + at / per_employee,
                        .fecfaltas = start,
                        .hfecfaltas = start + 1,
                        .falttipo = "INA",
                        .codinas = 1,
                        .faltfctipo = start,
                        .faltdtipo = "D"});
    }
    trial.ws.db.insert_all(faltas, rows);
}

const Cases cases{
    {.name = "absences panel",
     .prepare = record_absences,
     .run = [](Trial& trial) { return trial.first_screenful([&] { wtrainas(trial.ws); }); },
     .floor =
         [](Trial& trial) {
             const Text from = Trial::literal(trial.ws.today() - 5), to = Trial::literal(trial.ws.today());
             // With the names that the panel shows beside them.
             return trial.plain_sql(
                 Text{"SELECT f.cod_per, f.fecfaltas, f.hfecfaltas, p.priape_per, p.segape_per, p.prinom_per, "
                      "p.segnom_per FROM faltas f LEFT JOIN person p ON p.cod_per = f.cod_per WHERE (f.fecfaltas >= %1 "
                      "OR f.hfecfaltas >= %1) AND (f.fecfaltas <= %2 OR f.hfecfaltas <= %2) ORDER BY f.cod_per, "
                      "f.fecfaltas;"}
                     .arg(from, to));
         }},
};

}  // namespace
}  // namespace qev::bench
