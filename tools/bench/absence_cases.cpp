// The absences panel over the payroll book's absences, of which only those of the last days pass its period.
#include "bench.h"
#include "programs/absences.h"

namespace qev::bench {
namespace {

const Cases cases{
    {.name = "absences panel",
     .book = Book::payroll,
     .also_at_a_tenth = true,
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
