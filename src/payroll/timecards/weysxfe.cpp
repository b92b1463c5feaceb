// Asks for a date and opens its time cards, as often as the clerk wants.
#include "platform/screens/parameter_panel.h"
#include "programs/timecards.h"

namespace qev::own {

void weysxfe(Workstation& ws, Date& date, int& clock) {
    ParameterPanel panel{ws, {.id = "WEySxFe", .caption = "Ingreso de Tarjetas por Fecha", .help_topic = 40087}};
    Date shown = ws.today();
    Date handed_back = date;
    panel.field(shown, "Fecha");
    panel.runs([&] {
        // Even a date that is refused is the one handed back.
        if (!shown.is_empty()) handed_back = shown;
        require(!shown.is_empty(), "La fecha no puede ser nula");
        require(shown <= ws.today(), "La feha debe ser menor o igual al dia");
        if (clock == 0) {
            tkeysxfe(ws, shown);
        } else {
            teysxfe(ws, shown);
        }
        if (!shown.is_empty()) handed_back = shown;
    });
    panel.run();
    date = handed_back;
}

}  // namespace qev::own
