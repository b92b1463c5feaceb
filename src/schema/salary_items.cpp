#include "schema/salary_items.h"

namespace qev {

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

}  // namespace qev
