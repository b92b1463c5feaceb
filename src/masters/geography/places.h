// Countries, departments and localities have one shape: a code, a name, and a code at the labour ministry.
#pragma once

#include "schema/geography.h"

namespace qev {

template <class Row>
struct Places {
    const Table<Row>& table;
    int Row::*code;
    Text Row::*name;
    int Row::*ministry_code;
};

inline const Places<Paises> countries{paises, &Paises::cod_pais, &Paises::des_pais, &Paises::paimtss};
inline const Places<Depart> departments{depart, &Depart::cod_dep, &Depart::des_dep, &Depart::depmtss};
inline const Places<Locali> localities{locali, &Locali::cod_loc, &Locali::des_loc, &Locali::locmtss};

}  // namespace qev
