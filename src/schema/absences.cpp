/*
 * Ties the members of three records to column names, types and widths, and lists the indexes their
 * rows are read through. An absence leads to its code through codinas, and to a suspension through
 * its employee and first day.
 */
#include "schema/absences.h"

namespace qev {

// The last day is outside the key, so it can change while the row keeps its place; a new first day
// gives the row a new key.
const Table<Faltas> faltas{
    "faltas",
    57,
    {
        field(&Faltas::cod_per, "cod_per", number(6), 131),
        field(&Faltas::fecfaltas, "fecfaltas", date(), 194),
        field(&Faltas::hfecfaltas, "hfecfaltas", date(), 921),
        field(&Faltas::falttipo, "falttipo", text(3), 922),
        field(&Faltas::codinas, "codinas", number(3), 195),
        field(&Faltas::jeffecnot, "jeffecnot", date(), 197),
        field(&Faltas::funfecnot, "funfecnot", date(), 198),
        field(&Faltas::faltfctipo, "faltfctipo", date(), 923),
        field(&Faltas::faltdtipo, "faltdtipo", text(1), 926),
        field(&Faltas::faltctipo, "faltctipo", number(6, 2), 927),
    },
    // The absences panel lists them in this order too.
    {key(FALT, {&Faltas::cod_per, &Faltas::fecfaltas})},
};

// INASALF ends in the code so that two codes with the same description still have a fixed order.
const Table<Inasis> inasis{
    "inasis",
    71,
    {
        field(&Inasis::codinas, "codinas", number(3), 195),
        field(&Inasis::desinas, "desinas", text(30), 196),
        field(&Inasis::inatipo, "inatipo", text(1), 924),
        field(&Inasis::desctot, "desctot", text(1), 252),
        field(&Inasis::cod_hade, "cod_hade", number(3), 127),
        field(&Inasis::inaafclice, "inaafclice", text(1), 809),
        field(&Inasis::porinas, "porinas", number(5, 2), 253),
        field(&Inasis::reintegro, "reintegro", text(1), 254),
    },
    {key(INAS, {&Inasis::codinas}), tag(INASALF, {&Inasis::desinas, &Inasis::codinas})},
};

// fecsuspen has to equal the absence's fecfaltas, not its last day, for the two keys to meet.
const Table<Suspen> suspen{
    "suspen",
    58,
    {
        field(&Suspen::cod_per, "cod_per", number(6), 131),
        field(&Suspen::fecsuspen, "fecsuspen", date()),
    },
    {key(SUSP, {&Suspen::cod_per, &Suspen::fecsuspen})},
};

}  // namespace qev
