// The weekdays of the payroll book's schedules that lack them. Its floor is the one statement that adds the same rows.
#include "bench.h"
#include "programs/work_catalogs.h"

namespace qev::bench {
namespace {

const Case weekdays{
    .name = "weekdays of 5,000 schedules",
    .book = Book::payroll,
    .writes = true,
    .also_at_a_tenth = true,
    .run = [](Trial& trial) { return timed([&] { pgendesd(trial.ws); }); },
    .floor =
        [](Trial& trial) {
            return trial.plain_sql(
                "INSERT INTO disem (cod_horari, perdia, desdia) SELECT h.cod_horari, d.column1, d.column2 FROM "
                "horari h, (VALUES (1, 'LUNES'), (2, 'MARTES'), (3, 'MIERCOLES'), (4, 'JUEVES'), (5, 'VIERNES'), "
                "(6, 'SABADO'), (7, 'DOMINGO')) d WHERE NOT EXISTS (SELECT 1 FROM disem w WHERE w.cod_horari = "
                "h.cod_horari);");
        },
};

const Cases cases{weekdays};

}  // namespace
}  // namespace qev::bench
