// Which salary increase to work on: runs its program, and closes when it returns.
#include "platform/screens/parameter_panel.h"
#include "programs/applicants.h"

namespace qev::own {

void wtraaum(Workstation& ws) {
    Text kind = "P";
    ParameterPanel panel{ws, {.id = "WTraAum", .caption = "Panel para Aumentos Salariales", .help_topic = 40170}};
    panel.choice(kind, "Opción",
                 {{"G", "Globales"},
                  {"C", "Cargos y Laudos"},
                  {"P", "Personal"},
                  {"F", "Franjas Personal"},
                  {"X", "Por Cargos"},
                  {"V", "Volcar de un Archivo"},
                  {"B", "Cuenta Bancaria"}});
    // The panel closes whatever the program did, also when it is not installed.
    panel.runs([&] {
        attempt(ws.ui, [&] {
            if (kind == "G") waumglo(ws, 0);
            if (kind == "C") wsaumcar(ws, 0);
            if (kind == "P") wsaumper(ws, 0);
            if (kind == "F") wfaumper(ws, 0);
            if (kind == "X") wcaraump(ws);
            if (kind == "V") wvaumper(ws);
            if (kind == "B") wperbcm(ws, 0);
        });
        panel.close();
    });
    panel.action(command::confirm).tooltip("Confirmar");
    panel.action(command::exit).tooltip("Vuelve al Dialogo Anterior");
    panel.action(command::help).tooltip("Ayuda sobre este Dialogo");
    panel.run();
}

}  // namespace qev::own
