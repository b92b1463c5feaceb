/*
 * Binds the members of the payroll preferences and of the slots to stored names and types. The
 * names are strings of their own, so renaming a member does not rename its column. The header
 * declares both objects extern, and including it gives these const definitions external linkage.
 * Both keys begin with item_pref, which payroll_preferences_key fixes at 0: alone it finds the row
 * of syjpre, and with a slot it finds one of hdpref.
 */
#include "schema/payroll_preferences.h"

namespace qev {

// With item_pref fixed at 0, the key leaves room for one row. minimonaci carries two decimals, but
// its integer part is the bank: 12.00 means bank 12.
const Table<Syjpre> syjpre{
    "syjpre",
    94,
    {
        field(&Syjpre::item_pref, "item_pref", number(1), 445),
        field(&Syjpre::ajred_pref, "ajred_pref", text(5), 446),
        field(&Syjpre::ajfred_pre, "ajfred_pre", text(1), 447),
        field(&Syjpre::apred_pred, "apred_pred", number(5, 2), 448),
        field(&Syjpre::apfred_pre, "apfred_pre", text(1), 449),
        field(&Syjpre::recibo_pre, "recibo_pre", text(2), 450),
        field(&Syjpre::minimonaci, "minimonaci", number(9, 2), 451),
        field(&Syjpre::proctrarj, "proctrarj", text(1), 452),
        field(&Syjpre::procobras, "procobras", text(1), 453),
        field(&Syjpre::recmutual, "recmutual", number(8, 2), 454),
        field(&Syjpre::forpagobps, "forpagobps", number(4), 455),
        field(&Syjpre::tipoaporta, "tipoaporta", number(5), 456),
        field(&Syjpre::mintoen, "mintoen", number(9), 457),
        field(&Syjpre::minreen, "minreen", number(9), 458),
        field(&Syjpre::minresa, "minresa", number(9), 459),
        field(&Syjpre::mindesc, "mindesc", number(5, 2), 460),
        field(&Syjpre::ulnrvape, "ulnrvape", number(8), 461),
        field(&Syjpre::ctrdili, "ctrdili", text(1), 462),
        field(&Syjpre::dcempco, "dcempco", number(1), 463),
        field(&Syjpre::compcarne, "compcarne", number(9, 2), 530),
        field(&Syjpre::vacirp, "vacirp", text(1), 624),
        field(&Syjpre::hexlic, "hexlic", text(1), 719),
        field(&Syjpre::fictprop, "fictprop", number(9, 2), 720),
        field(&Syjpre::fictapper, "fictapper", number(9, 3), 1016),
        field(&Syjpre::mindescayg, "mindescayg", number(5, 2), 1183),
    },
    {key(SYJP, {&Syjpre::item_pref})},
};

// As item_pref is constant, prefhabyde tells the rows apart: the withholdings slot is the row (0,
// 19).
const Table<Hdpref> hdpref{
    "hdpref",
    95,
    {
        field(&Hdpref::item_pref, "item_pref", number(1), 445),
        field(&Hdpref::prefhabyde, "prefhabyde", number(2), 162),
        field(&Hdpref::cod_hade, "cod_hade", number(3), 127),
    },
    {key(HDPR, {&Hdpref::item_pref, &Hdpref::prefhabyde})},
};

}  // namespace qev
