/*
 * Defines the tables around a liquidation, which is identified by type and date together. litife
 * has one row for each liquidation, and sueuni and licenc start their keys with the same two
 * fields, so the rows of one liquidation lie together in both. revape names a liquidation type but
 * no liquidation date, and aghe stands apart, keyed by employee and date.
 */
#include "schema/liquidation.h"

namespace qev {

// SUEU goes from a liquidation to its employees and their items; SUEUPHYD goes from an employee to
// one item across all liquidations. Rows with item -8 appear in both, so a sum over either has to
// leave them out.
const Table<Sueuni> sueuni{
    "sueuni",
    77,
    {
        field(&Sueuni::liq_tipo, "liq_tipo", text(3), 125),
        field(&Sueuni::fech_liq, "fech_liq", date(), 267),
        field(&Sueuni::cod_per, "cod_per", number(6), 131),
        field(&Sueuni::cod_hade, "cod_hade", number(3), 127),
        field(&Sueuni::pcal_hade, "pcal_hade", number(9), 208),
        field(&Sueuni::pem_hade, "pem_hade", number(9), 209),
    },
    {
        key(SUEU, {&Sueuni::liq_tipo, &Sueuni::fech_liq, &Sueuni::cod_per, &Sueuni::cod_hade}),
        tag(SUEUPHYD, {&Sueuni::cod_per, &Sueuni::cod_hade}),
    },
};

// The type comes first in the key, so the liquidations of one type follow each other by date.
const Table<Litife> litife{
    "litife",
    75,
    {
        field(&Litife::liq_tipo, "liq_tipo", text(3), 125),
        field(&Litife::fech_liq, "fech_liq", date(), 267),
        field(&Litife::fechapago, "fechapago", date(), 268),
        field(&Litife::liqdetalle, "liqdetalle", text(50), 271),
        field(&Litife::litifebloq, "litifebloq", date(), 1133),
    },
    {key(LITI, {&Litife::liq_tipo, &Litife::fech_liq})},
};

// The number is keyed under its date, so number 1 may recur on another day. REVALIQT finds
// remittances by type alone; status and deduction have to be tested on each row.
const Table<Revape> revape{
    "revape",
    170,
    {
        field(&Revape::vpfecha, "vpfecha", date(), 123),
        field(&Revape::vpnro, "vpnro", number(6), 124),
        field(&Revape::liq_tipo, "liq_tipo", text(3), 125),
        field(&Revape::cod_hade, "cod_hade", number(3), 127),
        field(&Revape::cod_moneda, "cod_moneda", number(2), 9),
        field(&Revape::vptotal, "vptotal", number(12, 2), 129),
        field(&Revape::vpstatus, "vpstatus", number(2), 130),
    },
    {
        key(REVA, {&Revape::vpfecha, &Revape::vpnro}),
        tag(REVALIQT, {&Revape::liq_tipo}),
    },
};

// All three fields form the key, so the row's existence is the information it carries.
const Table<Licenc> licenc{
    "licenc",
    74,
    {
        field(&Licenc::liq_tipo, "liq_tipo", text(3), 125),
        field(&Licenc::fech_liq, "fech_liq", date(), 267),
        field(&Licenc::cod_per, "cod_per", number(6), 131),
    },
    {key(LICE, {&Licenc::liq_tipo, &Licenc::fech_liq, &Licenc::cod_per})},
};

// The date is part of the key even when empty, so an employee can have one undated row beside the
// dated ones.
const Table<Aghe> aghe{
    "aghe",
    98,
    {
        field(&Aghe::cod_per, "cod_per", number(6), 131),
        field(&Aghe::aghefecha, "aghefecha", date(), 468),
        field(&Aghe::aghehoras, "aghehoras", number(10, 2), 469),
        field(&Aghe::agheaguin, "agheaguin", number(12, 2), 470),
        field(&Aghe::agheagsa, "agheagsa", number(12, 2), 471),
        field(&Aghe::licdige, "licdige", number(5, 2), 472),
        field(&Aghe::licdigeotr, "licdigeotr", number(5, 2), 932),
        field(&Aghe::aghora, "aghora", number(10, 2), 718),
        field(&Aghe::agirp, "agirp", number(8, 4), 788),
        field(&Aghe::agimfason, "agimfason", number(12, 2), 970),
        field(&Aghe::agirpfanti, "agirpfanti", number(12, 2), 1042),
        field(&Aghe::agirpfimpo, "agirpfimpo", number(12, 2), 1043),
        field(&Aghe::agirpfdedu, "agirpfdedu", number(12, 2), 1044),
    },
    {key(AGHEPF, {&Aghe::cod_per, &Aghe::aghefecha})},
};

}  // namespace qev
