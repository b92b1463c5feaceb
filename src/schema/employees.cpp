/*
 * Lays out the employees and three lists of codes, and builds the name by which a person is shown.
 * The name has one format, written once for four separate parts; the employee's version hands its
 * columns to it, and so does the applicant's name. Employees and applicants therefore change
 * together when the format does.
 */
#include "schema/employees.h"

namespace qev {

// The widths have to fit the members. Nine digits fit an int, but the eleven of perbcma2 can reach
// 99,999,999,999, beyond the 2,147,483,647 of a 32-bit int, so that member is 64 bits wide. CEDULA
// holds the card without its check digit: for 1234567-8 the search value is 1234567, and the 8 is
// in digcedula_. A search by card can find several rows, because a person hired again gets a new
// code and a new row; the causaleg of each row tells whether it is the present one.
const Table<Person> person{
    "person",
    53,
    {
        field(&Person::cod_per, "cod_per", number(6), 131),
        field(&Person::prinom_per, "prinom_per", text(15), 132),
        field(&Person::segnom_per, "segnom_per", text(15), 133),
        field(&Person::priape_per, "priape_per", text(16), 134),
        field(&Person::segape_per, "segape_per", text(15), 135),
        field(&Person::perultline, "perultline", number(9), 255),
        field(&Person::cedula_per, "cedula_per", number(7), 339),
        field(&Person::digcedula_, "digcedula_", number(1), 340),
        field(&Person::depced_per, "depced_per", number(9), 341),
        field(&Person::perbcsuc, "perbcsuc", number(3), 342),
        field(&Person::perbctct, "perbctct", number(2), 343),
        field(&Person::perbcmat, "perbcmat", number(7), 344),
        field(&Person::carnet_sal, "carnet_sal", number(9), 345),
        field(&Person::vto_carnet, "vto_carnet", date(), 346),
        field(&Person::tremun_per, "tremun_per", text(2), 221),
        field(&Person::fecing_per, "fecing_per", date(), 261),
        field(&Person::fecegr_per, "fecegr_per", date(), 353),
        field(&Person::causaleg, "causaleg", number(2), 354),
        field(&Person::cod_local, "cod_local", number(3), 242),
        field(&Person::cod_sector, "cod_sector", number(3), 243),
        field(&Person::cod_seccio, "cod_seccio", number(3), 244),
        field(&Person::cod_mutual, "cod_mutual", number(3), 283),
        field(&Person::segsalud, "segsalud", number(9), 355),
        field(&Person::cod_horari, "cod_horari", number(6), 186),
        field(&Person::cod_cargo, "cod_cargo", number(5), 151),
        field(&Person::percodapo, "percodapo", text(6), 358),
        field(&Person::liensuspen, "liensuspen", text(1), 359),
        field(&Person::vinfun, "vinfun", number(9), 360),
        field(&Person::pcmoneda, "pcmoneda", number(9), 349),
        field(&Person::percaact, "percaact", number(9), 361),
        field(&Person::dir_per, "dir_per", text(50), 362),
        field(&Person::cod_dep_pe, "cod_dep_pe", number(3), 363),
        field(&Person::cod_loc, "cod_loc", number(3), 56),
        field(&Person::tel_per, "tel_per", text(15), 365),
        field(&Person::fecnac_per, "fecnac_per", date(), 366),
        field(&Person::naci_per, "naci_per", number(3), 367),
        field(&Person::sexo_per, "sexo_per", text(1), 368),
        field(&Person::auto_per, "auto_per", text(11), 369),
        field(&Person::civil_per, "civil_per", text(2), 370),
        field(&Person::creserir, "creserir", text(3), 371),
        field(&Person::crenumero, "crenumero", number(9), 372),
        field(&Person::perlcn, "perlcn", number(9), 373),
        field(&Person::perlcc, "perlcc", text(2), 374),
        field(&Person::perlcv, "perlcv", date(), 375),
        field(&Person::ftarult, "ftarult", number(9), 377),
        field(&Person::exonper, "exonper", number(9), 504),
        field(&Person::funtopeafa, "funtopeafa", text(1), 610),
        field(&Person::cipais, "cipais", number(9), 697),
        field(&Person::feccargo, "feccargo", date(), 698),
        field(&Person::fectrasl, "fectrasl", date(), 699),
        field(&Person::pertarjeta, "pertarjeta", number(9), 700),
        field(&Person::peraclab, "peraclab", number(9), 701),
        field(&Person::segsaldias, "segsaldias", number(9), 702),
        field(&Person::perinacom, "perinacom", number(6, 2), 804),
        field(&Person::perexhcom, "perexhcom", number(12, 2), 805),
        field(&Person::perpin, "perpin", text(4), 806),
        field(&Person::perfeblrel, "perfeblrel", date(), 807),
        field(&Person::perclavere, "perclavere", text(10), 808),
        field(&Person::percaresta, "percaresta", text(1), 862),
        field(&Person::perirpfano, "perirpfano", number(9), 1023),
        field(&Person::perirpfcre, "perirpfcre", number(12, 2), 1024),
        field(&Person::cel_per, "cel_per", text(15), 1026),
        field(&Person::email_per, "email_per", text(50), 1027),
        field(&Person::perasigfam, "perasigfam", text(1), 1030),
        field(&Person::perbajfoce, "perbajfoce", text(1), 1048),
        field(&Person::perbajdfoc, "perbajdfoc", date(), 1049),
        field(&Person::perbajhfoc, "perbajhfoc", date(), 1050),
        field(&Person::percpostal, "percpostal", number(9), 1147),
        field(&Person::perscmnro, "perscmnro", number(9), 1148),
        field(&Person::perscmvto, "perscmvto", date(), 1149),
        field(&Person::perbcma2, "perbcma2", number(11), 1151),
        field(&Person::perbcbco, "perbcbco", number(3), 1184),
        field(&Person::perbcoif, "perbcoif", date(), 1186),
        field(&Person::perbcdes, "perbcdes", text(32), 1187),
    },
    {key(PERS, {&Person::cod_per}), tag(CEDULA, {&Person::cedula_per})},
};

// All four parts have the same type, so the compiler accepts them in any order; the caller must
// give the surnames first.
Text display_name(const Text& first_surname, const Text& second_surname, const Text& first_name,
                  const Text& second_name) {
    // Stored text may carry blanks up to the column's width, so each part is trimmed before
    // joining. The separators are added without looking at the parts: "PEREZ", "", "ANA", "" gives
    // "PEREZ , ANA " with a blank before the comma and another at the end. Four empty parts give a
    // comma among blanks, not an empty text, so testing the result for emptiness does not show
    // that a name is missing.
    return first_surname.trimmed() + " " + second_surname.trimmed() + ", " + first_name.trimmed() + " " +
           second_name.trimmed();
}

// Passes the surnames before the given names, the reverse of their order in the record. The result
// is neither cut nor padded and can reach 65 characters, so a caller with a fixed column must fit
// it itself, as applicant_name does.
Text display_name(const Person& person) {
    return display_name(person.priape_per, person.segape_per, person.prinom_per, person.segnom_per);
}

// cod_pol is a two-digit code for lookups; the policy itself is the text in des_pol, which holds
// eight characters. por_pol keeps six decimals, so rounding it to two would lose part of the
// value.
const Table<Poliza> poliza{
    "poliza",
    92,
    {
        field(&Poliza::cod_pol, "cod_pol", number(2), 165),
        field(&Poliza::des_pol, "des_pol", text(8), 166),
        field(&Poliza::car_pol, "car_pol", text(8), 356),
        field(&Poliza::por_pol, "por_pol", number(11, 6), 357),
    },
    {key(POLI, {&Poliza::cod_pol})},
};

// person has no column for this code, so an employee's row alone does not lead here.
const Table<Nucfam> nucfam{
    "nucfam",
    79,
    {
        field(&Nucfam::nufacod, "nufacod", number(3), 287),
        field(&Nucfam::nufadet, "nufadet", text(25), 288),
    },
    {key(NUCFAM1, {&Nucfam::nufacod})},
};

// As with the relationships, person holds no code of a study. The index is ESTUDI1 because it
// cannot have the table's own name.
const Table<Estudi> estudi{
    "estudi",
    50,
    {
        field(&Estudi::ecscod, "ecscod", number(3), 179),
        field(&Estudi::ecsdet, "ecsdet", text(25), 180),
    },
    {key(ESTUDI1, {&Estudi::ecscod})},
};

}  // namespace qev
