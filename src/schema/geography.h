// Countries, departments and localities, each with its code at the labour ministry (MTSS).
#pragma once

#include "platform/tables/table.h"

namespace qev {

// A country.
struct Paises {
    int cod_pais{};
    Text des_pais{};
    int paimtss{};
};
extern const Table<Paises> paises;
inline constexpr Tag<Paises> PAIS{"PAIS"};  // key: cod_pais

// A department.
struct Depart {
    int cod_dep{};
    Text des_dep{};
    int depmtss{};
};
extern const Table<Depart> depart;
inline constexpr Tag<Depart> DEPA{"DEPA"};  // key: cod_dep

// A locality.
struct Locali {
    int cod_loc{};
    Text des_loc{};
    int locmtss{};
};
extern const Table<Locali> locali;
inline constexpr Tag<Locali> LOCA{"LOCA"};  // key: cod_loc

}  // namespace qev
