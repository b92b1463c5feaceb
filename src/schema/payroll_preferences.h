// The payroll preferences, and the salary items that the payroll uses for fixed purposes.
#pragma once

#include "platform/core/decimal.h"
#include "platform/tables/table.h"

namespace qev {

inline constexpr int payroll_preferences_key = 0;  // item_pref of the only row of syjpre, and of every slot

// The payroll preferences, which the payroll calculation, the receipts and the clock import read.
struct Syjpre {
    int item_pref{};
    Text ajred_pref{};     // the receipt's rounding value
    Text ajfred_pre{};     // and its way: ">" up, "L" legal
    Decimal apred_pred{};  // day labourers' average pay: 30, 50 or 80 %
    Text apfred_pre{};
    Text recibo_pre{};     // the receipt form
    Decimal minimonaci{};  // the generic bank, in the integer part
    Text proctrarj{};      // the clock's provider: blank, "C" or "A"
    Text procobras{};      // "S" when hours by construction works are processed
    Decimal recmutual{};   // the health mutual's fee
    int forpagobps{};      // the social credit's internal number at the BROU
    int tipoaporta{};      // contribution type
    int mintoen{};
    int minreen{};
    int minresa{};
    Decimal mindesc{};    // the least share of his pay that an employee receives, in %
    int ulnrvape{};       // the last voucher number
    Text ctrdili{};       // "S" when leave days are controlled
    int dcempco{};        // ATYR control digit
    Decimal compcarne{};  // meat compensation
    Text vacirp{};        // AFAP cap in holiday pay: "S" without, "C" with
    Text hexlic{};        // how overtime counts for leave: "N", "S" or "M"
    Decimal fictprop{};   // notional tip
    Decimal fictapper{};
    Decimal mindescayg{};  // mindesc, for "Art. A y G"
};
extern const Table<Syjpre> syjpre;
inline constexpr Tag<Syjpre> SYJP{"SYJP"};  // key: item_pref

// A slot: the salary item that the payroll uses for one fixed purpose.
struct Hdpref {
    int item_pref{};
    int prefhabyde{};  // the slot, 1 to 99
    int cod_hade{};
};
extern const Table<Hdpref> hdpref;
inline constexpr Tag<Hdpref> HDPR{"HDPR"};  // key: item_pref, prefhabyde

inline constexpr int withholdings_slot = 19;  // only while the suite's withholdings are in use

}  // namespace qev
