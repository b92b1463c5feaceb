/*
 * Maps just the reference columns of three tables that the suite's other programs write. Each
 * index is a tag and not a key, as several rows may hold the same reference.
 */
#include "schema/suite.h"

namespace qev {

const Table<Artmov> artmov{
    "artmov",
    127,
    {
        field(&Artmov::nro_asient, "nro_asient", number(6), 540),
        field(&Artmov::nro_renglo, "nro_renglo", number(5), 549),
    },
    {tag(ARTMASIE, {&Artmov::nro_asient, &Artmov::nro_renglo})},
};

const Table<Opfi> opfi{
    "opfi",
    24,
    {
        field(&Opfi::opfitipo, "opfitipo", text(4), 90),
    },
    {tag(OPFI1, {&Opfi::opfitipo})},
};

const Table<Ofmov> ofmov{
    "ofmov",
    25,
    {
        field(&Ofmov::opfistatus, "opfistatus", number(2), 88),
    },
    {tag(OFMVOFST, {&Ofmov::opfistatus})},
};

}  // namespace qev
