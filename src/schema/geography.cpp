/*
 * Defines three separate code lists, each indexed by its own code. The ministry's code is in no
 * index, and no column links a locality to its department or a department to its country.
 */
#include "schema/geography.h"

namespace qev {

// The ministry's code has five digits here, against four for departments and localities.
const Table<Paises> paises{
    "paises",
    26,
    {
        field(&Paises::cod_pais, "cod_pais", number(3), 54),
        field(&Paises::des_pais, "des_pais", text(30), 55),
        field(&Paises::paimtss, "paimtss", number(5), 689),
    },
    {key(PAIS, {&Paises::cod_pais})},
};

const Table<Depart> depart{
    "depart",
    10,
    {
        field(&Depart::cod_dep, "cod_dep", number(3), 43),
        field(&Depart::des_dep, "des_dep", text(30), 44),
        field(&Depart::depmtss, "depmtss", number(4), 666),
    },
    {key(DEPA, {&Depart::cod_dep})},
};

const Table<Locali> locali{
    "locali",
    16,
    {
        field(&Locali::cod_loc, "cod_loc", number(3), 56),
        field(&Locali::des_loc, "des_loc", text(30), 57),
        field(&Locali::locmtss, "locmtss", number(4), 683),
    },
    {key(LOCA, {&Locali::cod_loc})},
};

}  // namespace qev
