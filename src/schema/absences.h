// The absences of the staff, the catalogue of absence codes and the suspensions that hold an absence.
#pragma once

#include "platform/core/decimal.h"
#include "platform/tables/table.h"

namespace qev {

// One absence of one employee, from its first day to its last.
struct Faltas {
    int cod_per{};
    Date fecfaltas{};   // first day
    Date hfecfaltas{};  // last day
    Text falttipo{};    // "INA" typed through the form, "SUM" made by an automatic movement
    int codinas{};      // the absence code
    Date jeffecnot{};   // the boss was notified
    Date funfecnot{};   // the employee was notified
    Date faltfctipo{};  // the day the form last stored it
    Text faltdtipo{};   // unit of the quantity: "D" days, "M" months, "A" years
    Decimal faltctipo{};
};
extern const Table<Faltas> faltas;
inline constexpr Tag<Faltas> FALT{"FALT"};  // key: cod_per, fecfaltas

// An absence code: what kind of absence it is, and what it is discounted from.
struct Inasis {
    int codinas{};
    Text desinas{};
    Text inatipo{};     // kind of absence
    Text desctot{};     // "N" not discounted, "S" from the salary, "C" from hours to compensate
    int cod_hade{};     // the salary item it is discounted against; 0 none
    Text inaafclice{};  // "S" when it subtracts days from the leave already generated
    Decimal porinas{};
    Text reintegro{};
};
extern const Table<Inasis> inasis;
inline constexpr Tag<Inasis> INAS{"INAS"};        // key: codinas
inline constexpr Tag<Inasis> INASALF{"INASALF"};  // desinas, codinas

// A suspension under an absence's employee and first day; only its key is read here.
struct Suspen {
    int cod_per{};
    Date fecsuspen{};
};
extern const Table<Suspen> suspen;
inline constexpr Tag<Suspen> SUSP{"SUSP"};  // key: cod_per, fecsuspen

}  // namespace qev
