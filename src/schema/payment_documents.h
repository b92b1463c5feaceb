// Types and statuses of payment documents, and the accounts of each status.
#pragma once

#include "platform/tables/table.h"

namespace qev {

// A status.
struct Ofst {
    int opfistatus{};
    Text opfistatde{};  // description
};
extern const Table<Ofst> ofst;
inline constexpr Tag<Ofst> OFST1{"OFST1"};  // key: opfistatus

// A type of document.
struct Oftip {
    Text opfitipo{};
    Text opfidesc{};
};
extern const Table<Oftip> oftip;
inline constexpr Tag<Oftip> OFTI{"OFTI"};  // key: opfitipo

// The account of a status for one type and currency.
struct Ofstim {
    int opfistatus{};
    Text opfitipo{};
    int cod_moneda{};
    Decimal ofst_imput{};  // posting code
};
extern const Table<Ofstim> ofstim;
inline constexpr Tag<Ofstim> OFIM{"OFIM"};          // key: opfistatus, opfitipo, cod_moneda
inline constexpr Tag<Ofstim> OFIMSTAT{"OFIMSTAT"};  // opfitipo

}  // namespace qev
