/*
 * Defines two tables with separate keys, cod_per and pacnrci, which share the formats of cod_loc
 * and cod_cargo.
 */
#include "schema/payroll.h"

namespace qev {

// cod_loc and cod_mutual match the key formats of locali and mutual, so those codes must be
// widened together.
const Table<Person> person{
    "person",
    53,
    {
        field(&Person::cod_per, "cod_per", number(6)),
        field(&Person::cod_local, "cod_local", number(3), 242),
        field(&Person::cod_sector, "cod_sector", number(3), 243),
        field(&Person::cod_seccio, "cod_seccio", number(3), 244),
        field(&Person::cod_loc, "cod_loc", number(3), 56),
        field(&Person::cod_horari, "cod_horari", number(6), 186),
        field(&Person::cod_cargo, "cod_cargo", number(5), 151),
        field(&Person::cod_mutual, "cod_mutual", number(3), 283),
    },
    {key(PERS, {&Person::cod_per})},
};

// The index is PACONT1 because an index may not be named as a table.
const Table<Pacont> pacont{
    "pacont",
    83,
    {
        field(&Pacont::pacnrci, "pacnrci", number(7), 310),
        field(&Pacont::cod_loc, "cod_loc", number(3), 56),
        field(&Pacont::cod_cargo, "cod_cargo", number(5), 151),
    },
    {key(PACONT1, {&Pacont::pacnrci})},
};

}  // namespace qev
