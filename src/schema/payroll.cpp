#include "schema/payroll.h"

namespace qev {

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

const Table<Person> person{
    "person",
    53,
    {
        field(&Person::cod_per, "cod_per", number(6)),
        field(&Person::cod_local, "cod_local", number(3), 242),
        field(&Person::cod_sector, "cod_sector", number(3), 243),
        field(&Person::cod_seccio, "cod_seccio", number(3), 244),
        field(&Person::cod_loc, "cod_loc", number(3), 56),
    },
    {key(PERS, {&Person::cod_per})},
};

const Table<Obras> obras{
    "obras",
    82,
    {
        field(&Obras::obrcod, "obrcod", number(9), 222),
        field(&Obras::cod_dep, "cod_dep", number(3), 43),
    },
    {key(OBRA, {&Obras::obrcod})},
};

const Table<Pacont> pacont{
    "pacont",
    83,
    {
        field(&Pacont::pacnrci, "pacnrci", number(7), 310),
        field(&Pacont::cod_loc, "cod_loc", number(3), 56),
    },
    {key(PACONT1, {&Pacont::pacnrci})},
};

}  // namespace qev
