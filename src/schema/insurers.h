// The health insurers.
#pragma once

#include "platform/tables/table.h"

namespace qev {

// A health insurer.
struct Mutual {
    int cod_mutual{};
    Text des_mutual{};
};
extern const Table<Mutual> mutual;
inline constexpr Tag<Mutual> MUTU{"MUTU"};  // key: cod_mutual

}  // namespace qev
