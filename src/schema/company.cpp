/*
 * Lays out the company's own row, its branches and the list of legal natures. The column names
 * stop at ten characters, which is why some end abruptly, as ctelefono_ does.
 */
#include "schema/company.h"

namespace qev {

// The key is 0 in the only row, so the company is read with company_key and not searched for. Two
// columns mislead: pisoapto_e holds a check digit, and the columns from cdomicilio to cemail_emp
// describe the agency in gestoria_e, not the company.
const Table<Empres> empres{
    "empres",
    12,
    {
        field(&Empres::cod_empres, "cod_empres", number(1), 49),
        field(&Empres::des_empres, "des_empres", text(40), 50),
        field(&Empres::dir_empres, "dir_empres", text(40), 51),
        field(&Empres::nrokm_empr, "nrokm_empr", text(6), 52),
        field(&Empres::pisoapto_e, "pisoapto_e", text(6), 53),
        field(&Empres::cod_pais, "cod_pais", number(3), 54),
        field(&Empres::cod_dep, "cod_dep", number(3), 43),
        field(&Empres::cod_loc, "cod_loc", number(3), 56),
        field(&Empres::tel_empres, "tel_empres", text(25), 58),
        field(&Empres::fax_empres, "fax_empres", text(15), 59),
        field(&Empres::ruc_empres, "ruc_empres", text(14), 60),
        field(&Empres::bps_empres, "bps_empres", text(15), 61),
        field(&Empres::bpsfeci, "bpsfeci", date(), 667),
        field(&Empres::email_empr, "email_empr", text(50), 728),
        field(&Empres::gestoria_e, "gestoria_e", text(30), 976),
        field(&Empres::cdomicilio, "cdomicilio", text(80), 977),
        field(&Empres::ctelefono_, "ctelefono_", text(15), 978),
        field(&Empres::cfaxcelula, "cfaxcelula", text(15), 979),
        field(&Empres::cpersona_e, "cpersona_e", text(30), 980),
        field(&Empres::cemail_emp, "cemail_emp", text(50), 981),
    },
    {key(EMPR, {&Empres::cod_empres})},
};

// Since 0 means no branch elsewhere, a branch stored under 0 could not be told from none. The
// columns from sucutime on are carried for the suite and have to keep their names and widths.
const Table<Sucu> sucu{
    "sucu",
    33,
    {
        field(&Sucu::sucucod, "sucucod", number(3), 21),
        field(&Sucu::sucunom, "sucunom", text(25), 33),
        field(&Sucu::sucudir, "sucudir", text(40), 120),
        field(&Sucu::sucutel, "sucutel", text(25), 121),
        field(&Sucu::sucutime, "sucutime", text(19), 692),
        field(&Sucu::sucuwait, "sucuwait", number(6), 693),
        field(&Sucu::yemprcod, "yemprcod", text(2), 694),
        field(&Sucu::sucuruc, "sucuruc", text(14), 695),
        field(&Sucu::sucucnt, "sucucnt", text(1), 776),
        field(&Sucu::sucufpath1, "sucufpath1", text(50), 938),
        field(&Sucu::sucufpath2, "sucufpath2", text(50), 939),
    },
    {key(SUCU1, {&Sucu::sucucod})},
};

// The code has two digits, so the list ends at 99.
const Table<Natjur> natjur{
    "natjur",
    143,
    {
        field(&Natjur::natjurid, "natjurid", number(2), 703),
        field(&Natjur::natjurdsc, "natjurdsc", text(30), 704),
    },
    {key(INATJUR, {&Natjur::natjurid})},
};

}  // namespace qev
