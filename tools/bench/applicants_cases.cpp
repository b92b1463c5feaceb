// The personnel listings over a large staff: the cash-machine accounts exported, and the test of the health cards.
#include "bench.h"
#include "payroll/applicants/health_cards.h"
#include "programs/applicants.h"
#include "schema/employees.h"

namespace qev::bench {
namespace {

constexpr int employees = 20'000;

// Everybody in service, with card data and a health card that expires in the next two years.
void hire_staff(Trial& trial) {
    std::vector<Person> staff;
    for (int code = 1; code <= trial.scaled(employees); ++code) {
        staff.push_back({.cod_per = code,
                         .prinom_per = "MARIA",
                         .priape_per = "PEREZ",
                         .segape_per = "SOSA",
                         // Not in the order of the codes, so that the tag does the ordering.
                         .cedula_per = 1'000'000 + (code * 7919) % 1'000'000,
                         .digcedula_ = code % 10,
                         .perbcsuc = code % 100,
                         .perbctct = 1,
                         .perbcmat = code,
                         .vto_carnet = date_from_ymd(2026 + code % 2, 1 + code % 12, 1 + code % 28),
                         .perclavere = "P" + Text::number(code),
                         .perbcma2 = 90'000'000'000 + code,
                         .perbcbco = 1,
                         .perbcdes = "NOMINA"});
    }
    trial.ws.db.insert_all(person, staff);
}

const Date before_any = date_from_ymd(2020, 1, 1);

const Cases cases{
    {.name = "cash-machine accounts to CSV",
     .prepare = hire_staff,
     .run = [](Trial& trial) { return timed([&] { rperbcm(trial.ws, "cuentas.csv", "CSV", Output::file); }); },
     .floor =
         [](Trial& trial) {
             return trial.plain_sql(
                 "SELECT cod_per, priape_per, segape_per, prinom_per, segnom_per, perbcbco, perbcdes, perbcmat, "
                 "perbcma2, perbcsuc, perbctct, cedula_per, digcedula_, perclavere FROM person ORDER BY cedula_per;");
         }},
    {.name = "health cards of a period without any",
     .prepare = hire_staff,
     .run =
         [](Trial& trial) {
             return timed([&] { require(!health_cards_expiring(trial.ws.db, before_any, before_any).any(), "Found"); });
         },
     .floor =
         [](Trial& trial) {
             const Text day = Trial::literal(before_any);
             return trial.plain_sql("SELECT EXISTS (SELECT 1 FROM person WHERE vto_carnet >= " + day +
                                    " AND vto_carnet <= " + day + ");");
         }},
};

}  // namespace
}  // namespace qev::bench
