// VAT codes, their accounts and their rates.
#pragma once

#include "platform/tables/table.h"

namespace qev {

// A VAT code.
struct Ivas {
    int cod_iva{};
    Text des_res_iv{};  // short description
};
extern const Table<Ivas> ivas;
inline constexpr Tag<Ivas> IVAS1{"IVAS1"};  // key: cod_iva

// The account of a VAT code for one kind of posting.
struct Ivas2 {
    int cod_iva{};
    Text itemiva{};  // "IV", "IC": VAT on sales, on purchases; "CV", "CC": COFIS likewise
    Decimal cod_imputa{};
    Text tipoxog{};  // for auxiliary accounting: type
    Text ctaxog{};   // and account
};
extern const Table<Ivas2> ivas2;
inline constexpr Tag<Ivas2> VAS2{"VAS2"};  // key: cod_iva, itemiva

// The rates of a VAT code from a date on.
struct Ivahis {
    int cod_iva{};
    Date ivafchvig{};
    Decimal ivapct1{};  // COFIS percentage
    Decimal ivapct2{};  // VAT percentage
    Decimal ivapor{};   // total percentage; typed, never computed
};
extern const Table<Ivahis> ivahis;
inline constexpr Tag<Ivahis> IVAH{"IVAH"};  // key: cod_iva, ivafchvig

}  // namespace qev
