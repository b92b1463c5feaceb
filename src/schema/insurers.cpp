#include "schema/insurers.h"

namespace qev {

const Table<Mutual> mutual{
    "mutual",
    78,
    {
        field(&Mutual::cod_mutual, "cod_mutual", number(3), 283),
        field(&Mutual::des_mutual, "des_mutual", text(25), 284),
    },
    {key(MUTU, {&Mutual::cod_mutual})},
};

}  // namespace qev
