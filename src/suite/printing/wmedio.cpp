// Asks where a report goes.
#include "platform/screens/parameter_panel.h"

namespace qev::suite {

// Offers screen and printer, and two more media when exportable is "S". The caller's medium is
// replaced only if ask() returns true; otherwise it keeps its value.
void wmedio(Workstation& ws, const Text& title, const Text& exportable, Text& medium) {
    std::vector<Choice> media{{"SCR", "Pantalla"}, {"PRN", "Impresora"}};
    if (exportable == "S") media.insert(media.end(), {{"XLS", "Archivo"}, {"MSE", "Excel"}});

    Text chosen = "SCR";
    ParameterPanel panel{ws, {.id = "WMedio", .caption = "Medio de Emisión", .banner = title}};
    panel.choice(chosen, "Emitir por", media);
    if (panel.ask()) medium = chosen;
}

}  // namespace qev::suite
