// The employee console over a large staff: its first screenful, and a search of a name that nobody has.
#include <QTimer>

#include "bench.h"
#include "platform/screens/list_panel.h"
#include "platform/screens/view.h"
#include "programs/employees.h"
#include "schema/employees.h"

namespace qev::bench {
namespace {

constexpr int employees = 20'000;

void hire_staff(Trial& trial) {
    const char* const surnames[] = {"PEREZ", "GONZALEZ", "RODRIGUEZ", "FERNANDEZ", "LOPEZ", "MARTINEZ", "SOSA"};
    const char* const names[] = {"JUAN", "MARIA", "CARLOS", "ANA", "LUIS", "LAURA", "PEDRO", "SOFIA"};
    std::vector<Person> staff;
    for (int code = 1; code <= trial.scaled(employees); ++code) {
        staff.push_back({.cod_per = code,
                         .prinom_per = names[code % 8],
                         .segnom_per = names[code / 8 % 8],
                         .priape_per = surnames[code % 7],
                         .segape_per = surnames[code / 7 % 7],
                         .cedula_per = 1'000'000 + code,
                         .fecing_per = date_from_ymd(2000 + code % 25, 1 + code % 12, 1)});
    }
    trial.ws.db.insert_all(person, staff);
}

Seconds search_of_nobody(Trial& trial) {
    Seconds search{};
    bool empty = false;
    QTimer::singleShot(0, [&] {
        auto* const list = dynamic_cast<ListFrame*>(active_screen(trial.ws.ui.desktop()));
        if (!list) return;
        search = timed([&] {
            list->event([&] {
                for (const auto& control : list->controls()) {
                    if (control->look.label == "Nombre ::") static_cast<Field&>(*control).set(Text{"XQZ"});
                }
                list->perform(list->action(command::reload));
            });
        });
        empty = list->is_empty();
    });
    trial.first_screenful([&] { zorudud(trial.ws); });
    require(empty, "Someone was found");
    return search;
}

const Cases cases{
    {.name = "employee console",
     .prepare = hire_staff,
     .run = [](Trial& trial) { return trial.first_screenful([&] { zorudud(trial.ws); }); }},
    {.name = "employee search",
     .prepare = hire_staff,
     .run = search_of_nobody,
     .floor =
         [](Trial& trial) {
             return trial.plain_sql("SELECT prinom_per, segnom_per, priape_per, segape_per FROM person;");
         }},
};

}  // namespace
}  // namespace qev::bench
