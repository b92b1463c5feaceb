// The statistics-and-census personnel panel over a staff of ten thousand: its first screenful.
#include "bench.h"
#include "programs/returns.h"
#include "schema/employees.h"

namespace qev::bench {
namespace {

constexpr int employees = 10'000;

void hire_staff(Trial& trial) {
    const char* const surnames[] = {"PEREZ", "GONZALEZ", "RODRIGUEZ", "FERNANDEZ", "LOPEZ", "MARTINEZ", "SOSA"};
    const char* const names[] = {"JUAN", "MARIA", "CARLOS", "ANA", "LUIS", "LAURA", "PEDRO", "SOFIA"};
    std::vector<Person> staff;
    for (int code = 1; code <= trial.scaled(employees); ++code) {
        staff.push_back({.cod_per = code,
                         .prinom_per = names[code % 8],
                         .segnom_per = names[code / 8 % 8],
                         .priape_per = surnames[code % 7],
                         .segape_per = surnames[code / 7 % 7]});
    }
    trial.ws.db.insert_all(person, staff);
}

const Cases cases{
    {.name = "census personnel panel",
     .prepare = hire_staff,
     .run =
         [](Trial& trial) {
             return trial.first_screenful([&] {
                 int unused = 0;
                 wtesycpe(trial.ws, unused);
             });
         }},
};

}  // namespace
}  // namespace qev::bench
