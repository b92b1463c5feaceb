#include "payroll/employees/employee_list.h"

namespace qev {
namespace {

struct Filters {
    int lowest{};
    Text name;
    int cause{};
};

// Each part by itself, letter case and leading blanks as they stand: a piece that runs across two parts is no match.
bool name_holds(const Person& employee, const Text& piece) {
    const Text sought = without_trailing_blanks(piece);
    if (sought.isEmpty()) return true;
    for (const Text* part : {&employee.prinom_per, &employee.segnom_per, &employee.priape_per, &employee.segape_per}) {
        if (part->contains(sought)) return true;
    }
    return false;
}

}  // namespace

void filter_employees(ListPanel<Person>& list, Database& db) {
    Filters& filter = list.variable<Filters>();
    list.field(filter.lowest, "Código >=", &Person::cod_per);
    list.field(filter.name, "Nombre ::", text(16)).capitals().same_line();
    list.field(filter.cause, "Egreso =", &Person::causaleg).same_line();
    list.rows([&db, &filter] { return db.walk(person).from(filter.lowest).where(&Person::causaleg, filter.cause); });
    list.only([&filter](const Person& employee) { return name_holds(employee, filter.name); });
}

void show_employees(ListPanel<Person>& list) {
    list.column(&Person::cod_per, " Código ");
    list.column(" Nombre ", text(65), [](const Person& employee) { return display_name(employee); })
        .capitals()
        .help(list.options().help_topic);
    list.column(&Person::cedula_per, " Cédula ").mask("9,999,999");
}

}  // namespace qev
