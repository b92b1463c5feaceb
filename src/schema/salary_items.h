// The salary items: the earnings and deductions of the payroll.
#pragma once

#include "platform/tables/table.h"

namespace qev {

// A salary item. Only the suite's item form writes it.
struct Habyde {
    int cod_hade{};
    Text des_hade{};
    int form_hade{};  // the liquidation formula that computes it
};
extern const Table<Habyde> habyde;
inline constexpr Tag<Habyde> HABY{"HABY"};  // key: cod_hade

}  // namespace qev
