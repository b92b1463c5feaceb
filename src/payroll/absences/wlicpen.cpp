// Asks for the pending leave, generated in a period, of a range of employees: to be taken, or to be paid.
#include "platform/screens/parameter_panel.h"
#include "programs/absences.h"
#include "programs/employees.h"
#include "schema/employees.h"

namespace qev::own {

void wlicpen(Workstation& ws) {
    // The period starts as the whole previous calendar year: on any day of 2024 it offers 1
    // January 2023 to 31 December 2023.
    const int last_year = ws.today().year() - 1;
    Date from = date_from_ymd(last_year, 1, 1);
    Date to = date_from_ymd(last_year, 12, 31);
    int from_employee = 1;
    int to_employee = 999'999;
    // Must be one of the letters of the choice below; L preselects the leave to be taken.
    Text what = "L";

    ParameterPanel panel{ws, {.id = "WLicPen", .caption = "Licencia Pendiente", .help_topic = 40422}};
    panel.period(from, to, "Generada");
    panel.range(from_employee, to_employee, "Funcionario", &Person::cod_per, wselpers);
    panel.choice(what, "", {{"L", "  De Usufructuar"}, {"C", "  De Cobrar"}});
    panel.check_order(from, to, "Verificar Período");
    panel.check_order(from_employee, to_employee, "Verificar Rango de Funcionarios");
    // The values are captured by reference, so rlicpen gets what the panel holds when printing
    // starts, not the defaults above.
    panel.prints([&](Output output) { rlicpen(ws, from, to, from_employee, to_employee, what, output); });
    panel.action(command::choose).tooltip("Seleccionar Funcionarios->F4");
    panel.action(command::exit).tooltip("Vuelve al Dialogo Anterior");
    panel.action(command::help).tooltip("Ayuda sobre este Dialogo");
    panel.run();
}

}  // namespace qev::own
