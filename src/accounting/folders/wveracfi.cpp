// The view of a fixed asset. There are no fixed assets to show: it is empty on purpose, and holds up no other screen.
#include "platform/screens/parameter_panel.h"

namespace qev::own {

void wveracfi(Workstation& ws) {
    auto panel = std::make_unique<ParameterPanel>(
        ws,
        ScreenOptions{.id = "WVerAcFi", .caption = "Ver Activo Fijo", .help_topic = 40325, .header = Header::company});
    panel->note("REVISAR").heading();
    panel->action(command::confirm);
    panel->action(command::reload).hidden(false);
    panel->action(command::edit).tooltip("1=Editar Asiento");
    Screen::show_modeless(std::move(panel));
}

}  // namespace qev::own
