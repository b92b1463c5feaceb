// Asks for the leave roll of a period and a range of employees.
#include "platform/screens/parameter_panel.h"
#include "programs/applicants.h"
#include "programs/employees.h"
#include "schema/employees.h"

namespace qev::own {
namespace {

constexpr Command graphic{.name = "Graphic", .bar = Bar::none};

}  // namespace

void wnomlic(Workstation& ws) {
    Date from = ws.today(), to = ws.today();
    int first = 1, last = highest_employee_code;
    ParameterPanel panel{ws, {.id = "WNomLic", .caption = "Nómina de Licencias", .help_topic = 40109}};
    panel.period(from, to, "Periodo");
    panel.range(first, last, "Funcionarios", &Person::cod_per, wselpers);
    panel.check_order(from, to, "Verificar Período");
    panel.check_order(first, last, "Verificar Rango de Funcionarios");
    panel.prints([&](Output output) { rnomlic(ws, from, to, first, last, "", "", output); });
    panel.exports(
        [&](const Text& file, const Text& format) { rnomlic(ws, from, to, first, last, file, format, Output::file); });
    // No graph of the leave roll is drawn: only the checks run.
    panel.on(graphic, panel.checked([] {}));
    panel.action(command::to_screen).tooltip("Desplegar por Pantalla");
    panel.action(command::choose).tooltip("Seleccionar");
    panel.action(command::exit).tooltip("Vuelve al Dialogo Anterior");
    panel.action(command::help).tooltip("Ayuda sobre este Dialogo");
    panel.run();
}

}  // namespace qev::own
