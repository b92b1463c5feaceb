// Asks for a print format and its kind, and opens it in the suite's format editor.
#include "platform/screens/parameter_panel.h"
#include "programs/site.h"

namespace qev::own {

void wxedit(Workstation& ws) {
    Text format;
    Text dictionary = "CHQDEF";
    ParameterPanel panel{ws, {.id = "WxEdit", .caption = "Panel Pre Editor de Formatos", .help_topic = 40059}};
    panel.field(format, "Archivo a Editar", text(8)).capitals();
    panel.choice(dictionary, "Tipo ",
                 {{"CHQDEF", "Cheques"}, {"QEVDEF", "Comprob. de Venta"}, {"QEVBYV", "Comprob. de Bolsa"}});
    panel.check([&] { return !is_blank(format); }, "Debe Indicarse Archivo a Editar");
    panel.runs([&] {
        xeditfmt(ws, padded_right(format, 8), dictionary);
        panel.close();
    });
    panel.action(command::exit).tooltip("Vuelve al Dialogo Anterior");
    panel.action(command::help).tooltip("Ayuda sobre este Dialogo");
    panel.run();
}

}  // namespace qev::own
