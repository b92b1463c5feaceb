// The liquidated salary lines, written by the payroll calculation.
#pragma once

#include "platform/tables/table.h"

namespace qev {

// One salary item of one employee in one liquidation, with copies of two of the item's fields.
struct Sueuni {
    Text liq_tipo{};
    Date fech_liq{};
    int cod_per{};
    int cod_hade{};  // -8 does not count as a liquidated line
    int pcal_hade{};
    int pem_hade{};
};
extern const Table<Sueuni> sueuni;
inline constexpr Tag<Sueuni> SUEU{"SUEU"};          // key: liq_tipo, fech_liq, cod_per, cod_hade
inline constexpr Tag<Sueuni> SUEUPHYD{"SUEUPHYD"};  // cod_per, cod_hade

}  // namespace qev
