// Health insurers and construction works.
#pragma once

#include "platform/tables/table.h"

namespace qev {

// A health insurer.
struct Mutual {
    int cod_mutual{};
    Text des_mutual{};
    Text dir_mutual{};  // address
    Text tel_mutual{};  // telephone
};
extern const Table<Mutual> mutual;
inline constexpr Tag<Mutual> MUTU{"MUTU"};  // key: cod_mutual

// A construction site.
struct Obras {
    int obrcod{};
    int cod_dep{};
    Text obrnomin{};   // internal name
    Text obrestado{};  // state, one letter
};
extern const Table<Obras> obras;
inline constexpr Tag<Obras> OBRA{"OBRA"};  // key: obrcod

}  // namespace qev
