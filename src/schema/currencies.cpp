/*
 * Lays out the currencies, the values of their notes and coins, and their daily rates; the last
 * two refer to a currency by cod_moneda.
 */
#include "schema/currencies.h"

namespace qev {

// The code has two digits, and 90 to 95 are among those that take no exchange rate.
const Table<Moneda> moneda{
    "moneda",
    27,
    {
        field(&Moneda::cod_moneda, "cod_moneda", number(2), 9),
        field(&Moneda::simbolo_mo, "simbolo_mo", text(5), 10),
        field(&Moneda::nom_moneda, "nom_moneda", text(15), 37),
        field(&Moneda::monecotiza, "monecotiza", text(1), 38),
        field(&Moneda::redondeo_m, "redondeo_m", number(6, 3), 112),
        field(&Moneda::diferencia, "diferencia", number(6, 3), 113),
        field(&Moneda::listaprere, "listaprere", number(6, 3), 780),
        field(&Moneda::ymonecod, "ymonecod", text(3), 687),
    },
    {
        key(MONE, {&Moneda::cod_moneda}),
        tag(MONDDES, {&Moneda::nom_moneda}),
    },
};

// Both columns form the key, so a note and a coin of equal value share one row.
const Table<Cammon> cammon{
    "cammon",
    163,
    {
        field(&Cammon::cod_moneda, "cod_moneda", number(2), 9),
        field(&Cammon::camvalor, "camvalor", number(7, 2), 964),
    },
    {key(CAMMO, {&Cammon::cod_moneda, &Cammon::camvalor})},
};

// The key puts a currency's rates together in order of date. A row may exist and still give no
// rate, when imp_cotiz is zero.
const Table<Cotiza> cotiza{
    "cotiza",
    9,
    {
        field(&Cotiza::cod_moneda, "cod_moneda", number(2), 9),
        field(&Cotiza::fecha_coti, "fecha_coti", date()),
        field(&Cotiza::imp_cotiz, "imp_cotiz", number(12, 4)),
    },
    {key(COTIFECH, {&Cotiza::cod_moneda, &Cotiza::fecha_coti})},
};

}  // namespace qev
