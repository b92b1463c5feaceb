// Of the payroll's tables, the keys and the references that keep master data from being deleted.
#pragma once

#include "platform/tables/table.h"

namespace qev {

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

// An employee.
struct Person {
    int cod_per{};
    int cod_local{};
    int cod_sector{};
    int cod_seccio{};
    int cod_loc{};
};
extern const Table<Person> person;
inline constexpr Tag<Person> PERS{"PERS"};  // key: cod_per

// A construction site.
struct Obras {
    int obrcod{};
    int cod_dep{};
};
extern const Table<Obras> obras;
inline constexpr Tag<Obras> OBRA{"OBRA"};  // key: obrcod

// A job applicant.
struct Pacont {
    int pacnrci{};  // identity card
    int cod_loc{};
};
extern const Table<Pacont> pacont;
inline constexpr Tag<Pacont> PACONT1{"PACONT1"};  // key: pacnrci; an index cannot share the name of its table

}  // namespace qev
