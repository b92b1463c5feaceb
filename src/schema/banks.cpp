/*
 * Lays out the banks and the accounts held at them, joined by bco_cod.
 */
#include "schema/banks.h"

namespace qev {

// bco_cod must stay as wide here as in bctas.
const Table<Dbbanc> dbbanc{
    "dbbanc",
    1,
    {
        field(&Dbbanc::bco_cod, "bco_cod", number(3)),
        field(&Dbbanc::bco_des, "bco_des", text(25)),
        field(&Dbbanc::bcointcard, "bcointcard", number(9, 2)),
        field(&Dbbanc::bcobic, "bcobic", text(11)),
        field(&Dbbanc::bcoempr, "bcoempr", text(2)),
        field(&Dbbanc::bcoconv, "bcoconv", number(9)),
    },
    {key(BANC, {&Dbbanc::bco_cod})},
};

// The key starts with the bank, so two banks may use the same account number. As text, the number
// keeps its leading zeros.
const Table<Bctas> bctas{
    "bctas",
    2,
    {
        field(&Bctas::bco_cod, "bco_cod", number(3)),
        field(&Bctas::bctanro, "bctanro", text(12)),
        field(&Bctas::bctatipo, "bctatipo", text(1)),
        field(&Bctas::bctadesc, "bctadesc", text(30)),
    },
    {key(BCTA, {&Bctas::bco_cod, &Bctas::bctanro})},
};

}  // namespace qev
