/*
 * Defines the two ends of a mark's path: reloj holds it as the clock recorded it, and conversion
 * makes it a card in pfeces and a punch in phores. A card and its punches share cod_per and
 * feceos, which lead the key of phores and so find the day's marks.
 */
#include "schema/timecards.h"

namespace qev {

const Table<Pfeces> pfeces{
    "pfeces",
    55,
    {
        field(&Pfeces::cod_per, "cod_per", number(6), 131),
        field(&Pfeces::feceos, "feceos", date(), 185),
        field(&Pfeces::hiscodhor, "hiscodhor", number(6)),
    },
    {key(PFEC, {&Pfeces::cod_per, &Pfeces::feceos})},
};

// Direction comes before the time in the key, so reading by it gives entries first and is not
// chronological: E 8:05, E 13:00, S 12:00, S 17:00. An entry and an exit may share a minute, but
// two entries of one card may not.
const Table<Phores> phores{
    "phores",
    56,
    {
        field(&Phores::cod_per, "cod_per", number(6), 131),
        field(&Phores::feceos, "feceos", date(), 185),
        field(&Phores::peos, "peos", text(1), 190),
        field(&Phores::phoras, "phoras", number(2), 191),
        field(&Phores::pminut, "pminut", number(2), 192),
        field(&Phores::pautoriza, "pautoriza", number(6), 193),
        field(&Phores::mareccstat, "mareccstat", number(2)),
        field(&Phores::maresucuco, "maresucuco", number(3)),
        field(&Phores::maresituac, "maresituac", number(1), 812),
        field(&Phores::marelocal, "marelocal", number(3), 813),
        field(&Phores::maresector, "maresector", number(3), 814),
        field(&Phores::mareseccio, "mareseccio", number(3), 815),
        field(&Phores::maremotivo, "maremotivo", text(1)),
        field(&Phores::carptipo, "carptipo", text(4), 616),
        field(&Phores::carpnro, "carpnro", number(9), 618),
        field(&Phores::marecodpro, "marecodpro", number(15), 826),
        field(&Phores::marecantid, "marecantid", number(11, 3), 827),
        field(&Phores::marebultos, "marebultos", number(6), 828),
        field(&Phores::marepiezco, "marepiezco", text(15)),
        field(&Phores::mareactico, "mareactico", number(3), 829),
        field(&Phores::marememo, "marememo", text(254), 831),
    },
    {key(PHOR, {&Phores::cod_per, &Phores::feceos, &Phores::peos, &Phores::phoras, &Phores::pminut})},
};

// The employee is not in the key, so xrelnro must be unique within a date across all employees.
// Hours cannot be subtracted as decimals: 9.00 less 8.50 gives 0.50, though only ten minutes
// passed.
const Table<Reloj> reloj{
    "reloj",
    106,
    {
        field(&Reloj::xreldia, "xreldia", date()),
        field(&Reloj::xreltecla, "xreltecla", text(1)),
        field(&Reloj::xrelhora, "xrelhora", number(5, 2)),
        field(&Reloj::xrelpers, "xrelpers", number(6)),
        field(&Reloj::xrelauto, "xrelauto", number(6)),
        field(&Reloj::xrelnro, "xrelnro", number(6)),
        field(&Reloj::xrelconv, "xrelconv", text(1)),
        field(&Reloj::xrelarch, "xrelarch", text(16)),
        field(&Reloj::xreltarj, "xreltarj", text(16)),
    },
    {key(RELO, {&Reloj::xreldia, &Reloj::xrelnro})},
};

}  // namespace qev
