// The work catalogs: job positions, schedules with their weekdays, and the labour ministry's work sheets.
#pragma once

#include "platform/core/decimal.h"
#include "platform/tables/table.h"

namespace qev {

// A job position.
struct Cargos {
    int cod_cargo{};
    Text des_cargo{};
    int cod_pol{};     // accident-insurance policy; 0 for none
    Decimal deimpo{};  // the range of amounts that the statistics returns expect of it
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

// A weekday of a schedule, with its four shifts. Times are hh.mm: the decimals are minutes.
struct Disem {
    int cod_horari{};
    int perdia{};  // 1 Monday to 7 Sunday
    Text desdia{};
    Decimal endi1{}, sadi1{};
    Decimal endi2{}, sadi2{};
    Decimal endi3{}, sadi3{};
    Decimal endi4{}, sadi4{};
};
extern const Table<Disem> disem;
inline constexpr Tag<Disem> DISE{"DISE"};  // key: cod_horari, perdia

// A work sheet for the labour ministry.
struct Platra {
    int codpltra{};
    Text despltra{};
    int cod_empres{};
    int cod_local{};
    int natjurid{};
};
extern const Table<Platra> platra;
inline constexpr Tag<Platra> PLAT{"PLAT"};          // key: codpltra
inline constexpr Tag<Platra> PLATEMPR{"PLATEMPR"};  // cod_empres
inline constexpr Tag<Platra> PLATOCAL{"PLATOCAL"};  // cod_local
inline constexpr Tag<Platra> IPLATRA{"IPLATRA"};    // natjurid

}  // namespace qev
