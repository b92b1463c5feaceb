// The sample company's applicants and payroll preferences, with a few slots, and the cash-machine cards of some staff.
#include "schema/applicants.h"

#include "app/seed/seed.h"
#include "platform/tables/database.h"
#include "schema/employees.h"
#include "schema/payroll_preferences.h"

namespace qev {

void sample_applicants(Workstation& ws) {
    Database& db = ws.db;
    constexpr int cashier = 3, driver = 5;
    const auto on = [](int year, int month, int day) { return date_from_ymd(year, month, day); };
    const std::vector<Pacont> applicants{
        {.pacnrci = 4'567'123,
         .pacpnom = "SOFÍA",
         .pacpape = "ACOSTA",
         .pacseap = "BENÍTEZ",
         .pacfeen = on(2026, 2, 9),
         .cod_cargo = cashier,
         .cod_loc = 1,
         .pacdgc = 6,
         .pacfen = on(1998, 4, 21),
         .pacsex = "F",
         .pacdir = "AV. 18 DE JULIO 1450",
         .paccde = 1,
         .pacnte = "2901 4455"},
        {.pacnrci = 5'012'884,
         .pacpnom = "MATEO",
         .pacsnom = "ANDRÉS",
         .pacpape = "OLIVERA",
         .pacfeen = on(2026, 3, 2),
         .cod_cargo = driver,
         .cod_loc = 15,
         .pacdgc = 0,
         .pacfen = on(2001, 10, 5),
         .pacsex = "M",
         .pacdir = "URUGUAY 725",
         .paccde = 15,
         .pacce = "099 123 456"},
    };
    for (const Pacont& applicant : applicants) db.insert_if_missing(pacont, applicant);

    db.insert_if_missing(syjpre, {.item_pref = payroll_preferences_key,
                                  .ajred_pref = "1",
                                  .ajfred_pre = ">",
                                  .apred_pred = Decimal{30},
                                  .recibo_pre = "A4",
                                  .minimonaci = Decimal{1},
                                  .procobras = "N",
                                  .ulnrvape = 120,
                                  .ctrdili = "S",
                                  .vacirp = "S",
                                  .hexlic = "N"});
    // Three of the staff are paid through a cash machine.
    for (const auto& [employee, card] : {std::pair{1, 1'234'501}, {2, 1'234'502}, {5, 1'234'505}}) {
        const auto row = db.walk(person).matching(employee);
        row.set_all(&Person::perbcbco, 1);
        row.set_all(&Person::perbcsuc, employee == 5 ? 15 : 1);
        row.set_all(&Person::perbctct, 1);
        row.set_all(&Person::perbcmat, card);
        row.set_all(&Person::perbcdes, "HABERES");
    }

    // A slot names an item by its code alone; these are items of the salary items' share, so that their details show.
    for (const auto& [slot, item] : {std::pair{1, 1}, {2, 2}, {5, 3}, {8, 101}})
        db.insert_if_missing(hdpref, {payroll_preferences_key, slot, item});
}

}  // namespace qev
