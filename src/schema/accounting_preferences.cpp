/*
 * Lays out the single row of preferences, the slots that give automatic entries their accounts,
 * and the items those slots are for. A slot and its item meet on connropant.
 */
#include "schema/accounting_preferences.h"

namespace qev {

// con_pre is 0 in the only row, so a lookup under CONP needs no other value.
const Table<Conpre> conpre{
    "conpre",
    7,
    {
        field(&Conpre::con_pre, "con_pre", number(1), 28),
        field(&Conpre::con_finali, "con_finali", date(), 31),
        field(&Conpre::con_mes, "con_mes", number(2), 29),
        field(&Conpre::con_inicio, "con_inicio", date(), 30),
        field(&Conpre::sucuunic, "sucuunic", text(1), 32),
        field(&Conpre::sucucod, "sucucod", number(3), 21),
        field(&Conpre::defecas, "defecas", date(), 34),
        field(&Conpre::auxxog, "auxxog", text(1), 665),
        field(&Conpre::cod_moneda, "cod_moneda", number(2), 9),
    },
    {key(CONP, {&Conpre::con_pre})},
};

// As con_pre is 0 in every slot, the item tells the rows apart: the exchange difference is at (0,
// 12). cod_imputa has the width and decimals of the key of imputa, where the account is looked up.
const Table<Conaut> conaut{
    "conaut",
    8,
    {
        field(&Conaut::con_pre, "con_pre", number(1), 28),
        field(&Conaut::connropant, "connropant", number(2), 35),
        field(&Conaut::cod_imputa, "cod_imputa", number(7, 2), 6),
        field(&Conaut::cod_sector, "cod_sector", number(3), 243),
        field(&Conaut::cod_seccio, "cod_seccio", number(3), 244),
        field(&Conaut::conporcen, "conporcen", number(6, 2), 775),
    },
    {
        key(CONA, {&Conaut::con_pre, &Conaut::connropant}),
        tag(CONASESE, {&Conaut::cod_sector, &Conaut::cod_seccio}),
        tag(CONCONI, {&Conaut::connropant}),
    },
};

// connropant must stay as wide here as in conaut.
const Table<Conite> conite{
    "conite",
    117,
    {
        field(&Conite::connropant, "connropant", number(2), 35),
        field(&Conite::itemhelp, "itemhelp", text(65), 529),
    },
    {key(CONI, {&Conite::connropant})},
};

}  // namespace qev
