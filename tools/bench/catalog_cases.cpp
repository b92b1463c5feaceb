// The weekdays of many schedules. Its floor is the one statement that adds the same rows.
#include "bench.h"
#include "programs/work_catalogs.h"
#include "schema/work_catalogs.h"

namespace qev::bench {
namespace {

constexpr int schedules = 5'000;

void add_schedules(Trial& trial) {
    std::vector<Horari> all;
    for (int code = 1; code <= trial.scaled(schedules); ++code) all.push_back({code, Text{"HORARIO %1"}.arg(code)});
    trial.ws.db.insert_all(horari, all);
}

const Case weekdays{
    .name = "weekdays of 5,000 schedules",
    .writes = true,
    .prepare = add_schedules,
    .run = [](Trial& trial) { return timed([&] { pgendesd(trial.ws); }); },
    .floor =
        [](Trial& trial) {
            return trial.plain_sql(
                "INSERT INTO disem (cod_horari, perdia, desdia) SELECT h.cod_horari, d.column1, d.column2 FROM "
                "horari h, (VALUES (1, 'LUNES'), (2, 'MARTES'), (3, 'MIERCOLES'), (4, 'JUEVES'), (5, 'VIERNES'), "
                "(6, 'SABADO'), (7, 'DOMINGO')) d;");
        },
};

const Cases cases{weekdays};

}  // namespace
}  // namespace qev::bench
