// The liquidations, the remittances of salary advances, the leave days and the liquidated salary lines.
#pragma once

#include "platform/core/decimal.h"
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

// A liquidation, one per type and date.
struct Litife {
    Text liq_tipo{};
    Date fech_liq{};
    Date fechapago{};
    Text liqdetalle{};
    Date litifebloq{};  // blocked from this date on; empty for never
};
extern const Table<Litife> litife;
inline constexpr Tag<Litife> LITI{"LITI"};  // key: liq_tipo, fech_liq

// A remittance of salary advances.
struct Revape {
    Date vpfecha{};
    int vpnro{};
    Text liq_tipo{};  // of the liquidation that discounts them
    int cod_hade{};   // the deduction
    int cod_moneda{};
    Decimal vptotal{};
    int vpstatus{};  // -1 unconfirmed; 2 or more closed
};
extern const Table<Revape> revape;
inline constexpr Tag<Revape> REVA{"REVA"};          // key: vpfecha, vpnro
inline constexpr Tag<Revape> REVALIQT{"REVALIQT"};  // liq_tipo

// The leave days of an employee for a liquidation of leave or of leaving.
struct Licenc {
    Text liq_tipo{};
    Date fech_liq{};
    int cod_per{};
};
extern const Table<Licenc> licenc;
inline constexpr Tag<Licenc> LICE{"LICE"};  // key: liq_tipo, fech_liq, cod_per

}  // namespace qev
