// Asks where the employees' cash-machine accounts go.
#include "platform/screens/parameter_panel.h"
#include "programs/applicants.h"

namespace qev::suite {

void wperbcm(Workstation& ws, int /*unused*/) {
    ParameterPanel panel{ws, {.id = "WPerBcM", .caption = "Cuentas para Cajeros Automáticos", .help_topic = 40170}};
    panel.note("Funcionarios en actividad con datos de tarjeta, por cédula");
    // Printing and exporting call the same program. Printing leaves file and format empty and
    // passes the chosen output, while exporting names both and passes Output::file.
    panel.prints([&](Output output) { rperbcm(ws, "", "", output); });
    panel.exports([&](const Text& file, const Text& format) { rperbcm(ws, file, format, Output::file); });
    panel.run();
}

}  // namespace qev::suite
