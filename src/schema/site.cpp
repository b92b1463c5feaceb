/*
 * Defines the site's settings in widening keys: implim is found by global, sisimp by global and
 * subsystem, sisuc by those two and a branch. global is site_key, 0, in all three. A row of sisuc
 * then points by code to a printer in impres and a warehouse in deposi, while qevdef stands apart.
 */
#include "schema/site.h"

namespace qev {

// Three digits limit the renewal period to 999 days; 0 turns renewal off.
const Table<Implim> implim{
    "implim",
    30,
    {
        field(&Implim::global, "global", number(1), 117),
        field(&Implim::impcomlimp, "impcomlimp", text(50), 118),
        field(&Implim::sisdiaspwd, "sisdiaspwd", number(3), 802),
    },
    {key(GLOB, {&Implim::global})},
};

const Table<Sisimp> sisimp{
    "sisimp",
    31,
    {
        field(&Sisimp::global, "global", number(1), 117),
        field(&Sisimp::siscod, "siscod", text(3), 105),
        field(&Sisimp::sisactstoc, "sisactstoc", text(1), 119),
    },
    {key(SIST, {&Sisimp::global, &Sisimp::siscod})},
};

// SISUIMPR finds the defaults that name a printer, as imprcod is outside the key. A cod_deposi of
// 0 means no warehouse, so it is not a code to look up in deposi.
const Table<Sisuc> sisuc{
    "sisuc",
    32,
    {
        field(&Sisuc::global, "global", number(1), 117),
        field(&Sisuc::siscod, "siscod", text(3), 105),
        field(&Sisuc::sucucod, "sucucod", number(3), 21),
        field(&Sisuc::cod_deposi, "cod_deposi", number(3), 45),
        field(&Sisuc::imprcod, "imprcod", number(2), 62),
    },
    {
        key(SISU, {&Sisuc::global, &Sisuc::siscod, &Sisuc::sucucod}),
        tag(SISUIMPR, {&Sisuc::imprcod}),
    },
};

const Table<Impres> impres{
    "impres",
    13,
    {
        field(&Impres::imprcod, "imprcod", number(2), 62),
        field(&Impres::imprcomcap, "imprcomcap", text(50), 64),
        field(&Impres::imprnombre, "imprnombre", text(10), 63),
        field(&Impres::imprserie, "imprserie", text(3), 65),
        field(&Impres::imprfanfol, "imprfanfol", number(8), 66),
        field(&Impres::impremulax, "impremulax", text(5), 67),
    },
    {key(IMPR, {&Impres::imprcod})},
};

const Table<Deposi> deposi{
    "deposi",
    11,
    {
        field(&Deposi::cod_deposi, "cod_deposi", number(3), 45),
        field(&Deposi::des_deposi, "des_deposi", text(30)),
    },
    {key(DEPO, {&Deposi::cod_deposi})},
};

// The index is IQEVDEF because the table already has the name, and SQL keeps tables and indexes in
// one set of names.
const Table<Qevdef> qevdef{
    "qevdef",
    141,
    {
        field(&Qevdef::codigo, "codigo", number(3), 673),
        field(&Qevdef::referencia, "referencia", text(35), 674),
        field(&Qevdef::code_block, "code_block", text(200), 675),
        field(&Qevdef::largo, "largo", number(2), 676),
        field(&Qevdef::may_hide, "may_hide", text(1), 677),
    },
    {key(IQEVDEF, {&Qevdef::codigo})},
};

}  // namespace qev
