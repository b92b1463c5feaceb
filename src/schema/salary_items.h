// The salary items: the earnings and deductions of the payroll.
#pragma once

#include "platform/tables/table.h"

namespace qev {

// A salary item. Its calculation fields belong to the payroll calculation; two of them are copied into the liquidated
// lines.
struct Habyde {
    int cod_hade{};
    Text des_hade{};
    Text tmo_hade{};    // "HAB" an earning, "DES" a deduction
    Text tli_hade{};    // liquidation type
    Text fiovar_had{};  // "F" fixed, "V" variable, "A" contribution, "R" withholding
    int form_hade{};    // liquidation formula
    int pcal_hade{};
    int pem_hade{};
};
extern const Table<Habyde> habyde;
inline constexpr Tag<Habyde> HABY{"HABY"};          // key: cod_hade
inline constexpr Tag<Habyde> HABYFORL{"HABYFORL"};  // form_hade
inline constexpr Tag<Habyde> HABYTLI{"HABYTLI"};    // tli_hade

}  // namespace qev
