#include "schema/liquidation.h"

namespace qev {

const Table<Sueuni> sueuni{
    "sueuni",
    77,
    {
        field(&Sueuni::liq_tipo, "liq_tipo", text(3), 125),
        field(&Sueuni::fech_liq, "fech_liq", date(), 267),
        field(&Sueuni::cod_per, "cod_per", number(6)),  // as in person
        field(&Sueuni::cod_hade, "cod_hade", number(3), 127),
        field(&Sueuni::pcal_hade, "pcal_hade", number(9), 208),
        field(&Sueuni::pem_hade, "pem_hade", number(9), 209),
    },
    {
        key(SUEU, {&Sueuni::liq_tipo, &Sueuni::fech_liq, &Sueuni::cod_per, &Sueuni::cod_hade}),
        tag(SUEUPHYD, {&Sueuni::cod_per, &Sueuni::cod_hade}),
    },
};

}  // namespace qev
