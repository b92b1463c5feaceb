/*
 * Inserts one row into each of four tables, with fixed codes, so a second call would repeat the
 * same codes.
 */
#include "support/place_of_work.h"

#include "platform/tables/database.h"
#include "schema/company.h"
#include "schema/premises.h"
#include "schema/work_catalogs.h"

namespace qev {

void store_place_of_work(Database& db) {
    db.insert(horari, {.cod_horari = 4, .deshorario = "OFICINA", .hxd_horari = Decimal{8}});
    db.insert(sucu, {2, "SALTO"});
    db.insert(sector, {3, "VENTAS"});
    db.insert(seccio, {5, "MOSTRADOR"});
}

}  // namespace qev
