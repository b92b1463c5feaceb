#include "schema/work_catalogs.h"

namespace qev {

const Table<Cargos> cargos{
    "cargos",
    46,
    {
        field(&Cargos::cod_cargo, "cod_cargo", number(5), 151),
        field(&Cargos::des_cargo, "des_cargo", text(25), 152),
        field(&Cargos::cod_pol, "cod_pol", number(2), 165),
        field(&Cargos::deimpo, "deimpo", number(11, 2)),
        field(&Cargos::haimpo, "haimpo", number(11, 2)),
    },
    {key(CARG, {&Cargos::cod_cargo})},
};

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

}  // namespace qev
