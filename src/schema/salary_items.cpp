#include "schema/salary_items.h"

namespace qev {

const Table<Habyde> habyde{
    "habyde",
    59,
    {
        field(&Habyde::cod_hade, "cod_hade", number(3), 127),
        field(&Habyde::des_hade, "des_hade", text(25), 128),
        field(&Habyde::form_hade, "form_hade", number(3), 214),
    },
    {key(HABY, {&Habyde::cod_hade})},
};

}  // namespace qev
