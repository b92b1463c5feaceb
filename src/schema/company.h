// The company, its branches, and legal natures.
#pragma once

#include "platform/tables/table.h"

namespace qev {

inline constexpr int company_key = 0;  // of the only row of empres

// The company.
struct Empres {
    int cod_empres{};
    Text des_empres{};  // name
    Text dir_empres{};  // street
    Text nrokm_empr{};  // door number or kilometre
    Text pisoapto_e{};  // despite its name, the check digit of the BPS registration
    int cod_pais{};
    int cod_dep{};
    int cod_loc{};
    Text tel_empres{};
    Text fax_empres{};
    Text ruc_empres{};  // tax number (R.U.T.)
    Text bps_empres{};  // registration at the social-security bank (BPS)
    Date bpsfeci{};     // and its date
    Text email_empr{};
    Text gestoria_e{};  // the agency that deals with the BPS
    Text cdomicilio{};  // its address,
    Text ctelefono_{};  // telephone,
    Text cfaxcelula{};  // fax or mobile,
    Text cpersona_e{};  // contact person
    Text cemail_emp{};  // and e-mail
};
extern const Table<Empres> empres;
inline constexpr Tag<Empres> EMPR{"EMPR"};  // key: cod_empres

// A branch. Elsewhere, branch 0 means none.
struct Sucu {
    int sucucod{};
    Text sucunom{};
    Text sucudir{};  // address
    Text sucutel{};
    // The rest are the suite's, only carried.
    Text sucutime{};  // a date and time
    int sucuwait{};
    Text yemprcod{};
    Text sucuruc{};
    Text sucucnt{};
    Text sucufpath1{};
    Text sucufpath2{};
};
extern const Table<Sucu> sucu;
inline constexpr Tag<Sucu> SUCU1{"SUCU1"};  // key: sucucod

// A legal nature.
struct Natjur {
    int natjurid{};
    Text natjurdsc{};
};
extern const Table<Natjur> natjur;
inline constexpr Tag<Natjur> INATJUR{"INATJUR"};  // key: natjurid

}  // namespace qev
