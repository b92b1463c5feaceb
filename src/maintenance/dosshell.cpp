// The desktop's terminal, in the working folder. Our own folder stays as it was: a child cannot change it.
#include "platform/core/outside_program.h"
#include "programs/database_maintenance.h"

namespace qev::own {

void dosshell(Workstation& ws) {
    ws.ui.show_message_box({.text = "Digite EXIT y Pulse Enter para volver a QEV"});
    const OutsideRun run = run_outside(ws.ui, {"x-terminal-emulator", {}, ws.settings.folder()});
    require(run.exit_status.has_value(), "No se pudo abrir la terminal");
    require(run.succeeded(), "La terminal terminó con error " + Text::number(*run.exit_status) + ".");
}

}  // namespace qev::own
