// The personnel listings over the payroll book's staff: the cash-machine accounts exported, and the test of the health
// cards.
#include "bench.h"
#include "payroll/applicants/health_cards.h"
#include "programs/applicants.h"

namespace qev::bench {
namespace {

// Both ends of the health-card period, so the case asks about this single day. It relies on the
// payroll book having no card that expires on it.
const Date before_any = date_from_ymd(2020, 1, 1);

const Cases cases{
    {.name = "cash-machine accounts to CSV",
     .book = Book::payroll,
     .also_at_a_tenth = true,
     .run = [](Trial& trial) { return timed([&] { rperbcm(trial.ws, "cuentas.csv", "CSV", Output::file); }); },
     .floor =
         [](Trial& trial) {
             // Fetches the people without a leaving date who have some account data. The empty
             // date is '' in SQLite and '-infinity' in PostgreSQL, so one text serves both
             // engines.
             return trial.plain_sql(
                 "SELECT cod_per, priape_per, segape_per, prinom_per, segnom_per, perbcbco, perbcdes, perbcmat, "
                 "perbcma2, perbcsuc, perbctct, cedula_per, digcedula_, perclavere FROM person WHERE fecegr_per = " +
                 trial.empty_date() + " AND (perbcdes <> '' OR perbcmat <> 0 OR perbcma2 <> 0) ORDER BY cedula_per;");
         }},
    {.name = "health cards of a period without any",
     .book = Book::payroll,
     .also_at_a_tenth = true,
     .run =
         [](Trial& trial) {
             // A card found fails the case, since the floor is only comparable with a search that
             // finds nothing.
             return timed([&] { require(!health_cards_expiring(trial.ws.db, before_any, before_any).any(), "Found"); });
         },
     .floor =
         [](Trial& trial) {
             const Text day = Trial::literal(before_any);
             // EXISTS may stop at the first match, as the run needs only a yes or no.
             return trial.plain_sql("SELECT EXISTS (SELECT 1 FROM person WHERE vto_carnet >= " + day +
                                    " AND vto_carnet <= " + day + ");");
         }},
};

}  // namespace
}  // namespace qev::bench
