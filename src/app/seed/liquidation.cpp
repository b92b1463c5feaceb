// The liquidations of the sample company, a remittance of advances, and the figures of an outside liquidation.
#include "schema/liquidation.h"

#include "app/seed/seed.h"
#include "platform/core/date.h"
#include "platform/tables/database.h"

namespace qev {

// The dates are fixed, not reckoned from today as in the other samples. Rows already present are
// kept.
void sample_liquidation(Workstation& ws) {
    Database& db = ws.db;
    const auto on = [](int year, int month, int day) { return date_from_ymd(year, month, day); };
    // "MES" comes twice, so the type alone does not identify a liquidation; its dates tell the two
    // apart. The last date is filled for January's salaries and blank in the other rows.
    for (const Litife& liquidation : std::vector<Litife>{
             {"EG", on(2026, 1, 31), on(2026, 2, 5), "EGRESOS DE ENERO", {}},
             {"LI", on(2026, 1, 31), on(2026, 2, 5), "LICENCIAS DE ENERO", {}},
             {"MES", on(2026, 1, 31), on(2026, 2, 5), "SUELDOS DE ENERO", on(2026, 2, 10)},
             {"MES", on(2026, 2, 28), on(2026, 3, 5), "SUELDOS DE FEBRERO", {}},
         }) {
        db.insert_if_missing(litife, liquidation);
    }
    db.insert_if_missing(revape, {on(2026, 2, 15), 1, "MES", 101, 1, Decimal{25'000}, 0});
    // Refers to employee 1 of the sample staff.
    db.insert_if_missing(aghe, {.cod_per = 1,
                                .aghefecha = on(2025, 12, 31),
                                .aghehoras = Decimal{12},
                                .agheaguin = Decimal{18'500},
                                .licdige = Decimal{20}});
}

}  // namespace qev
