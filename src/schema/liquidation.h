// The liquidated salary lines.
#pragma once

#include "platform/tables/table.h"

namespace qev {

// One salary item of one employee in one liquidation. Only the liquidation writes it.
struct Sueuni {
    Text liq_tipo{};
    Date fech_liq{};
    int cod_per{};
    int cod_hade{};  // salary item; -8 is no liquidated line
    int pcal_hade{};
    int pem_hade{};
};
extern const Table<Sueuni> sueuni;
inline constexpr Tag<Sueuni> SUEU{"SUEU"};          // key: liq_tipo, fech_liq, cod_per, cod_hade
inline constexpr Tag<Sueuni> SUEUPHYD{"SUEUPHYD"};  // cod_per, cod_hade

inline constexpr int unliquidated_item = -8;

}  // namespace qev
