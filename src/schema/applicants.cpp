/*
 * Lays out the applicants' table and builds an applicant's name in a fixed width. The name is put
 * together by the function that employees use, so both read alike, and is then brought to 50
 * characters.
 */
#include "schema/applicants.h"

#include "schema/employees.h"

namespace qev {

// The names, address and telephones are as wide as those of person, so a hiring can copy them
// whole; widen both tables together. The identity card, without its check digit, is the only
// index.
const Table<Pacont> pacont{
    "pacont",
    83,
    {
        field(&Pacont::pacnrci, "pacnrci", number(7), 310),     field(&Pacont::pacpnom, "pacpnom", text(15), 314),
        field(&Pacont::pacsnom, "pacsnom", text(15), 315),      field(&Pacont::pacpape, "pacpape", text(16), 316),
        field(&Pacont::pacseap, "pacseap", text(15), 317),      field(&Pacont::pacfeen, "pacfeen", date(), 318),
        field(&Pacont::cod_cargo, "cod_cargo", number(5), 151), field(&Pacont::cod_loc, "cod_loc", number(3), 56),
        field(&Pacont::pacdgc, "pacdgc", number(1), 311),       field(&Pacont::pacdec, "pacdec", number(9), 312),
        field(&Pacont::pacfen, "pacfen", date(), 319),          field(&Pacont::pacnac, "pacnac", number(3), 320),
        field(&Pacont::pacec, "pacec", text(2), 321),           field(&Pacont::pacsex, "pacsex", text(1), 322),
        field(&Pacont::pacdir, "pacdir", text(50), 323),        field(&Pacont::paccde, "paccde", number(3), 324),
        field(&Pacont::paczon, "paczon", text(6), 326),         field(&Pacont::pacnte, "pacnte", text(15), 327),
        field(&Pacont::pacpte, "pacpte", text(30), 328),        field(&Pacont::pacnrc, "pacnrc", number(9), 329),
        field(&Pacont::pacfvc, "pacfvc", date(), 330),          field(&Pacont::paccss, "paccss", text(3), 331),
        field(&Pacont::paccsn, "paccsn", number(9), 332),       field(&Pacont::paclcn, "paclcn", number(9), 333),
        field(&Pacont::paclcc, "paclcc", text(2), 334),         field(&Pacont::paclcv, "paclcv", date(), 335),
        field(&Pacont::pacsue, "pacsue", number(12, 2), 336),   field(&Pacont::pacult, "pacult", number(9), 442),
        field(&Pacont::pacce, "pacce", text(15), 1028),
    },
    {key(PACONT1, {&Pacont::pacnrci})},
};

// The surnames go first in the call, although the record holds the given names first.
Text applicant_name(const Pacont& applicant) {
    // The four parts and their separators can reach 65 characters. With both surnames full, 16 + 1
    // + 15 + 2 leaves 16 of the 50, so a full first given name fits and the second is lost.
    return padded_right(
        cut(display_name(applicant.pacpape, applicant.pacseap, applicant.pacpnom, applicant.pacsnom), 50), 50);
}

}  // namespace qev
