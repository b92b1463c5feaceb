/*
 * Defines two unrelated tables, each with its numeric code as the single index.
 */
#include "schema/insurers.h"

namespace qev {

const Table<Mutual> mutual{
    "mutual",
    78,
    {
        field(&Mutual::cod_mutual, "cod_mutual", number(3), 283),
        field(&Mutual::des_mutual, "des_mutual", text(25), 284),
        field(&Mutual::dir_mutual, "dir_mutual", text(30), 285),
        field(&Mutual::tel_mutual, "tel_mutual", text(15), 286),
    },
    {key(MUTU, {&Mutual::cod_mutual})},
};

// cod_dep has the format of the key of depart. It is in no index here, so the works of one
// department do not lie together in OBRA.
const Table<Obras> obras{
    "obras",
    82,
    {
        field(&Obras::obrcod, "obrcod", number(9), 222),
        field(&Obras::cod_dep, "cod_dep", number(3), 43),
        field(&Obras::obrnomin, "obrnomin", text(40), 223),
        field(&Obras::obrestado, "obrestado", text(1), 297),
    },
    {key(OBRA, {&Obras::obrcod})},
};

}  // namespace qev
