/*
 * Defines the catalog of statistics-and-census codes, one description for each codeyc.
 */
#include "schema/returns.h"

namespace qev {

const Table<Esce> esce{
    "esce",
    51,
    {
        field(&Esce::codeyc, "codeyc", number(3), 181),
        field(&Esce::deseyc, "deseyc", text(20), 182),
    },
    {key(ESCE1, {&Esce::codeyc})},
};

}  // namespace qev
