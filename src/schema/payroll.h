// Of the payroll's tables, the keys and the references that keep master data from being deleted.
#pragma once

#include "platform/tables/table.h"

namespace qev {

// An employee.
struct Person {
    int cod_per{};
    int cod_local{};
    int cod_sector{};
    int cod_seccio{};
    int cod_loc{};
    int cod_horari{};
    int cod_cargo{};
    int cod_mutual{};
};
extern const Table<Person> person;
inline constexpr Tag<Person> PERS{"PERS"};  // key: cod_per

// A job applicant.
struct Pacont {
    int pacnrci{};  // identity card
    int cod_loc{};
    int cod_cargo{};
};
extern const Table<Pacont> pacont;
inline constexpr Tag<Pacont> PACONT1{"PACONT1"};  // key: pacnrci; an index cannot share the name of its table

}  // namespace qev
