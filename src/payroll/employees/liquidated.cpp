/*
 * Counts an employee as liquidated once one of his `sueuni` rows has an item other than
 * `unliquidated_item`.
 */
#include "payroll/employees/liquidated.h"

#include "schema/liquidation.h"

namespace qev {

bool was_liquidated(Database& db, int employee) {
    return db.walk(sueuni, SUEUPHYD)
        .matching(employee)
        .where(&Sueuni::cod_hade, Is::different, unliquidated_item)
        .any();
}

}  // namespace qev
