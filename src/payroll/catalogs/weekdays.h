// The week of a schedule, from Monday. Its days are not the calendar's, whose week starts on Sunday.
#pragma once

#include <array>
#include <vector>

#include "schema/work_catalogs.h"

namespace qev {

// As a schedule's rows name them: in capitals and without accents.
inline constexpr std::array<const char*, 7> weekday_names{"LUNES",   "MARTES", "MIERCOLES", "JUEVES",
                                                          "VIERNES", "SABADO", "DOMINGO"};

// Its seven rows, with every time at 0.
inline std::vector<Disem> week_of(int schedule) {
    std::vector<Disem> days;
    for (int day = 1; day <= 7; ++day)
        days.push_back({.cod_horari = schedule, .perdia = day, .desdia = weekday_names[day - 1]});
    return days;
}

}  // namespace qev
