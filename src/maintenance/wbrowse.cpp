// Asks for the name of a table, and shows its rows.
#include "platform/screens/parameter_panel.h"
#include "programs/database_maintenance.h"

namespace qev::own {

void wbrowse(Workstation& ws) {
    Text name;
    ParameterPanel panel{ws, {.id = "WBrowse", .caption = "Modificar un Archivo", .help_topic = 40007}};
    panel.field(name, "Archivo", text(8)).capitals();
    panel.runs([&] {
        Text argument = padded_right(name, 8);
        xbrowse(ws, argument);
        panel.close();
    });
    panel.action(command::exit).tooltip("Cerrar");
    panel.action(command::help).tooltip("Ayuda");
    panel.run();
}

}  // namespace qev::own
