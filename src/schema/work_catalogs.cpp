/*
 * Defines four catalogs that other records refer to by code. disem details horari: the rows that
 * share a cod_horari belong to one schedule, and perdia tells them apart. platra refers to a
 * premises through cod_local, which has the type of the key of locale.
 */
#include "schema/work_catalogs.h"

namespace qev {

const Table<Cargos> cargos{
    "cargos",
    46,
    {
        field(&Cargos::cod_cargo, "cod_cargo", number(5), 151),
        field(&Cargos::des_cargo, "des_cargo", text(25), 152),
        field(&Cargos::cod_pol, "cod_pol", number(2), 165),
        field(&Cargos::deimpo, "deimpo", number(11, 2), 183),
        field(&Cargos::haimpo, "haimpo", number(11, 2), 184),
    },
    {key(CARG, {&Cargos::cod_cargo})},
};

// Employees refer to a schedule by cod_horari, and time cards by hiscodhor, also six digits. A
// schedule can therefore still be in use by cards when no employee has it any more.
const Table<Horari> horari{
    "horari",
    64,
    {
        field(&Horari::cod_horari, "cod_horari", number(6), 186),
        field(&Horari::deshorario, "deshorario", text(50), 188),
        field(&Horari::hxd_horari, "hxd_horari", number(5, 2), 187),
        field(&Horari::hxshorario, "hxshorario", number(3), 228),
        field(&Horari::dtxmes, "dtxmes", number(2), 229),
        field(&Horari::marpre, "marpre", text(1), 230),
        field(&Horari::direxmes, "direxmes", number(5, 2), 733),
    },
    {key(HORA, {&Horari::cod_horari})},
};

// perdia is a single digit and follows cod_horari in the key, so DISE reads the rows of a schedule
// together, in order of perdia. The four endi and sadi pairs are fixed columns; a fifth pair would
// need new members and new fields.
const Table<Disem> disem{
    "disem",
    65,
    {
        field(&Disem::cod_horari, "cod_horari", number(6), 186),
        field(&Disem::perdia, "perdia", number(1), 231),
        field(&Disem::desdia, "desdia", text(9), 232),
        field(&Disem::endi1, "endi1", number(5, 2), 233),
        field(&Disem::sadi1, "sadi1", number(5, 2), 234),
        field(&Disem::endi2, "endi2", number(5, 2), 235),
        field(&Disem::sadi2, "sadi2", number(5, 2), 236),
        field(&Disem::endi3, "endi3", number(5, 2), 237),
        field(&Disem::sadi3, "sadi3", number(5, 2), 238),
        field(&Disem::endi4, "endi4", number(5, 2), 239),
        field(&Disem::sadi4, "sadi4", number(5, 2), 240),
    },
    {key(DISE, {&Disem::cod_horari, &Disem::perdia})},
};

// Each tag covers one reference, so the rows that use a premises are found through PLATOCAL
// without knowing codpltra. IPLATRA is the one for natjurid, which its name does not show.
const Table<Platra> platra{
    "platra",
    88,
    {
        field(&Platra::codpltra, "codpltra", number(3), 380),
        field(&Platra::despltra, "despltra", text(30), 381),
        field(&Platra::cod_empres, "cod_empres", number(1), 49),
        field(&Platra::cod_local, "cod_local", number(3), 242),
        field(&Platra::natjurid, "natjurid", number(2), 703),
    },
    {
        key(PLAT, {&Platra::codpltra}),
        tag(PLATEMPR, {&Platra::cod_empres}),
        tag(PLATOCAL, {&Platra::cod_local}),
        tag(IPLATRA, {&Platra::natjurid}),
    },
};

}  // namespace qev
