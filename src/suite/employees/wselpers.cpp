// Chooses an employee, under the console's filters.
#include "payroll/employees/employee_list.h"

namespace qev::suite {

void wselpers(Workstation& ws, int& employee) {
    PromptPanel<Person> prompt{ws, {.id = "WSelPers", .caption = "Seleccionar Funcionario", .help_topic = 40181}};
    filter_employees(prompt, ws.db);
    show_employees(prompt);
    prompt.choose(&Person::cod_per, employee);
}

}  // namespace qev::suite
