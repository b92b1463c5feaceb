// Overtime: the authorisation of one employee's overtime on one date, and the marks of the hours worked.
#pragma once

#include "platform/core/decimal.h"
#include "platform/tables/table.h"

namespace qev {

struct Profec {
    int cod_per{};
    Date pfeceos{};
    int ppautoriza{};      // the user logged in where it was last written
    Text pphecausal{};     // the cause; blank while the maximum is 0
    Text pphecompen{};     // "N" not counted, "C" compensated, "L" paid
    Decimal pphemaximo{};  // the hours authorised
};
extern const Table<Profec> profec;
inline constexpr Tag<Profec> PROF{"PROF"};  // key: cod_per, pfeceos

// An entry or an exit of overtime, and where it was worked. At most four to a header.
struct Prohor {
    int cod_per{};
    Date pfeceos{};
    Text ppeos{};  // "E" entry, "S" exit
    int pphoras{};
    int ppminut{};
    int hoexlocal{};
    int hoexsector{};
    int hoexseccio{};
};
extern const Table<Prohor> prohor;
inline constexpr Tag<Prohor> PROH{"PROH"};  // key: cod_per, pfeceos, ppeos, pphoras, ppminut

}  // namespace qev
