/*
 * Defines the overtime header and its marks, joined by employee and date.
 */
#include "schema/overtime.h"

namespace qev {

const Table<Profec> profec{
    "profec",
    96,
    {
        field(&Profec::cod_per, "cod_per", number(6), 131),
        field(&Profec::pfeceos, "pfeceos", date(), 464),
        field(&Profec::ppautoriza, "ppautoriza", number(6), 946),
        field(&Profec::pphecausal, "pphecausal", text(2), 949),
        field(&Profec::pphecompen, "pphecompen", text(1), 950),
        field(&Profec::pphemaximo, "pphemaximo", number(5, 2), 948),
    },
    {key(PROF, {&Profec::cod_per, &Profec::pfeceos})},
};

// The whole time is in the key but the place is not, so two entries in the same minute collide
// even at different places. Key order is not time order: entries at 18:00 and 21:00 both come
// before an exit at 20:00, because "E" sorts before "S".
const Table<Prohor> prohor{
    "prohor",
    97,
    {
        field(&Prohor::cod_per, "cod_per", number(6), 131),
        field(&Prohor::pfeceos, "pfeceos", date(), 464),
        field(&Prohor::ppeos, "ppeos", text(1), 465),
        field(&Prohor::pphoras, "pphoras", number(2), 466),
        field(&Prohor::ppminut, "ppminut", number(2), 467),
        field(&Prohor::hoexlocal, "hoexlocal", number(3), 851),
        field(&Prohor::hoexsector, "hoexsector", number(3), 852),
        field(&Prohor::hoexseccio, "hoexseccio", number(3), 853),
    },
    {key(PROH, {&Prohor::cod_per, &Prohor::pfeceos, &Prohor::ppeos, &Prohor::pphoras, &Prohor::ppminut})},
};

}  // namespace qev
