/*
 * Defines the salary items with the two catalogs they refer to, and the paid holidays with their
 * observed dates. An item reaches its formula through form_hade and its liquidation type through
 * tli_hade, while a holiday and its dates share month and day.
 */
#include "schema/salary_items.h"

namespace qev {

// tli_hade holds a liq_tipo of liqtip under another name, so both must stay three characters wide.
// The two tags find the items that use a given formula or type.
const Table<Habyde> habyde{
    "habyde",
    59,
    {
        field(&Habyde::cod_hade, "cod_hade", number(3), 127),
        field(&Habyde::des_hade, "des_hade", text(25), 128),
        field(&Habyde::tmo_hade, "tmo_hade", text(3), 200),
        field(&Habyde::tli_hade, "tli_hade", text(3), 201),
        field(&Habyde::fiovar_had, "fiovar_had", text(1), 216),
        field(&Habyde::form_hade, "form_hade", number(3), 214),
        field(&Habyde::pcal_hade, "pcal_hade", number(9), 208),
        field(&Habyde::pem_hade, "pem_hade", number(9), 209),
    },
    {
        key(HABY, {&Habyde::cod_hade}),
        tag(HABYFORL, {&Habyde::form_hade}),
        tag(HABYTLI, {&Habyde::tli_hade}),
    },
};

const Table<Forliq> forliq{
    "forliq",
    103,
    {
        field(&Forliq::form_hade, "form_hade", number(3), 214),
        field(&Forliq::des_form, "des_form", text(30), 487),
        field(&Forliq::dform1, "dform1", text(60), 488),
        field(&Forliq::dform2, "dform2", text(1000), 489),
    },
    {key(FORL, {&Forliq::form_hade})},
};

const Table<Liqtip> liqtip{
    "liqtip",
    104,
    {
        field(&Liqtip::liq_tipo, "liq_tipo", text(3), 125),
        field(&Liqtip::deslitip, "deslitip", text(30), 126),
        field(&Liqtip::porbcmat, "porbcmat", text(1), 273),
    },
    {key(LIQT, {&Liqtip::liq_tipo})},
};

// The key has no year, so the row for month 5, day 1 stands for that day in each year.
const Table<Difepe> difepe{
    "difepe",
    48,
    {
        field(&Difepe::perfmes, "perfmes", number(2), 176),
        field(&Difepe::perfdia, "perfdia", number(2), 177),
        field(&Difepe::perffiova, "perffiova", text(1), 940),
        field(&Difepe::perfdet, "perfdet", text(30), 178),
    },
    {key(DIFERI, {&Difepe::perfmes, &Difepe::perfdia})},
};

// perffecha is part of the key so that one holiday can have several observed dates. The month and
// day come first, so together they find all the dates of a holiday.
const Table<Fconfe> fconfe{
    "fconfe",
    160,
    {
        field(&Fconfe::perfmes, "perfmes", number(2), 176),
        field(&Fconfe::perfdia, "perfdia", number(2), 177),
        field(&Fconfe::perffecha, "perffecha", date(), 941),
    },
    {key(FCON, {&Fconfe::perfmes, &Fconfe::perfdia, &Fconfe::perffecha})},
};

}  // namespace qev
