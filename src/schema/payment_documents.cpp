/*
 * Defines the statuses, the document types, and the table that joins both with a currency to give
 * a posting code.
 */
#include "schema/payment_documents.h"

namespace qev {

// The index is OFST1 because an index may not take a table's name.
const Table<Ofst> ofst{
    "ofst",
    21,
    {
        field(&Ofst::opfistatus, "opfistatus", number(2), 88),
        field(&Ofst::opfistatde, "opfistatde", text(15), 89),
    },
    {key(OFST1, {&Ofst::opfistatus})},
};

const Table<Oftip> oftip{
    "oftip",
    23,
    {
        field(&Oftip::opfitipo, "opfitipo", text(4), 90),
        field(&Oftip::opfidesc, "opfidesc", text(15), 92),
    },
    {key(OFTI, {&Oftip::opfitipo})},
};

// One status may have a different account for each type and currency. OFIMSTAT gathers the rows of
// one document type.
const Table<Ofstim> ofstim{
    "ofstim",
    22,
    {
        field(&Ofstim::opfistatus, "opfistatus", number(2), 88),
        field(&Ofstim::opfitipo, "opfitipo", text(4), 90),
        field(&Ofstim::cod_moneda, "cod_moneda", number(2), 9),
        field(&Ofstim::ofst_imput, "ofst_imput", number(7, 2), 91),
    },
    {
        key(OFIM, {&Ofstim::opfistatus, &Ofstim::opfitipo, &Ofstim::cod_moneda}),
        tag(OFIMSTAT, {&Ofstim::opfitipo}),
    },
};

}  // namespace qev
