/*
 * Defines the VAT codes and two tables that extend their key: ivas2 by the kind of posting, ivahis
 * by a starting date.
 */
#include "schema/vat.h"

namespace qev {

const Table<Ivas> ivas{
    "ivas",
    14,
    {
        field(&Ivas::cod_iva, "cod_iva", number(3), 68),
        field(&Ivas::des_res_iv, "des_res_iv", text(10), 69),
    },
    {key(IVAS1, {&Ivas::cod_iva})},
};

const Table<Ivas2> ivas2{
    "ivas2",
    144,
    {
        field(&Ivas2::cod_iva, "cod_iva", number(3), 68),
        field(&Ivas2::itemiva, "itemiva", text(2), 721),
        field(&Ivas2::cod_imputa, "cod_imputa", number(7, 2), 6),
        field(&Ivas2::tipoxog, "tipoxog", text(2)),
        field(&Ivas2::ctaxog, "ctaxog", text(6)),
    },
    {key(VAS2, {&Ivas2::cod_iva, &Ivas2::itemiva})},
};

// The rates for a day are in the row with the latest ivafchvig not after it: with rows from
// January and July, March takes January's.
const Table<Ivahis> ivahis{
    "ivahis",
    15,
    {
        field(&Ivahis::cod_iva, "cod_iva", number(3), 68),
        field(&Ivahis::ivafchvig, "ivafchvig", date(), 77),
        field(&Ivahis::ivapct1, "ivapct1", number(6, 2), 724),
        field(&Ivahis::ivapct2, "ivapct2", number(6, 2), 725),
        field(&Ivahis::ivapor, "ivapor", number(5, 2), 78),
    },
    {key(IVAH, {&Ivahis::cod_iva, &Ivahis::ivafchvig})},
};

}  // namespace qev
