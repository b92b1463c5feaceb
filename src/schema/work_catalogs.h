// The catalogs of work: job positions and schedules.
#pragma once

#include "platform/tables/table.h"

namespace qev {

// A job position.
struct Cargos {
    int cod_cargo{};
    Text des_cargo{};
    int cod_pol{};     // accident-insurance policy
    Decimal deimpo{};  // the range of amounts
    Decimal haimpo{};
};
extern const Table<Cargos> cargos;
inline constexpr Tag<Cargos> CARG{"CARG"};  // key: cod_cargo

// A work schedule.
struct Horari {
    int cod_horari{};
    Text deshorario{};
    Decimal hxd_horari{};  // hours a day
    int hxshorario{};      // hours a week
    int dtxmes{};          // days in the month
    Text marpre{};         // presence mark
    Decimal direxmes{};    // real days a month
};
extern const Table<Horari> horari;
inline constexpr Tag<Horari> HORA{"HORA"};  // key: cod_horari

}  // namespace qev
