/*
 * Blocks the deletion of a sector while a row in any of four tables still has its code. Both
 * tsecsec and tsector call it, so a table added here counts in either form.
 */
#include "masters/premises/sector_guards.h"

#include "schema/chart.h"
#include "schema/employees.h"
#include "schema/premises.h"

namespace qev {

void guard_sector_deletion(LevelFrame& level) {
    level.deletes_nearest_row();
    level.refuse_deletion_while(restri, {&Restri::cod_sector}, " Restricción ");
    level.refuse_deletion_while(seksec, {&Seksec::cod_sector}, " Sección en Sector ");
    level.refuse_deletion_while(secloc, {&Secloc::cod_sector}, " Sector en Local ");
    level.refuse_deletion_while(person, {&Person::cod_sector}, " Funcionarios ");
}

}  // namespace qev
