#include "payroll/employees/employee_list.h"

namespace qev {
namespace {

struct Filters {
    int lowest{};
    Text name;
    int cause{};
};

}  // namespace

void filter_employees(ListPanel<Person>& list, Database& db) {
    Filters& filter = list.variable<Filters>();
    list.field(filter.lowest, "Código >=", &Person::cod_per);
    list.field(filter.name, "Nombre ::", text(16)).capitals().same_line();
    list.field(filter.cause, "Egreso =", &Person::causaleg).same_line();
    // Each part by itself, letter case and leading blanks as they stand: a piece that runs across two parts matches
    // neither. The test is the table's, lest a search that finds nobody read every employee.
    list.rows([&db, &filter] {
        const auto employees = db.walk(person).from(filter.lowest).where(&Person::causaleg, filter.cause);
        return employees.where_any({&Person::prinom_per, &Person::segnom_per, &Person::priape_per, &Person::segape_per},
                                   Is::containing, filter.name);
    });
}

void show_employees(ListPanel<Person>& list) {
    list.column(&Person::cod_per, " Código ");
    list.column(" Nombre ", text(65), [](const Person& employee) { return display_name(employee); })
        .capitals()
        .help(list.options().help_topic);
    list.column(&Person::cedula_per, " Cédula ").mask("9,999,999");
}

}  // namespace qev
