// The liquidations, the remittances of salary advances, the leave days, the liquidated salary lines, and the figures
// of liquidations made outside the system.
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

// The figures of one employee's liquidation made outside the system, on one date; the date may be empty.
struct Aghe {
    int cod_per{};
    Date aghefecha{};
    Decimal aghehoras{};   // overtime hours
    Decimal agheaguin{};   // aguinaldo with contributions
    Decimal agheagsa{};    // and without them
    Decimal licdige{};     // leave days, never below 0
    Decimal licdigeotr{};  // other leave days
    Decimal aghora{};      // days worked
    Decimal agirp{};       // IRP percentage
    Decimal agimfason{};
    Decimal agirpfanti{};  // IRPF advance
    Decimal agirpfimpo{};  // IRPF taxable amount
    Decimal agirpfdedu{};  // IRPF deductions
};
extern const Table<Aghe> aghe;
// Not "AGHE": an index may not be named as a table.
inline constexpr Tag<Aghe> AGHEPF{"AGHEPF"};  // key: cod_per, aghefecha

}  // namespace qev
