// Waits for today's dollar rate, and shows a green light once somebody has entered it.
#include "platform/screens/parameter_panel.h"
#include "platform/tables/database.h"
#include "schema/currencies.h"

namespace qev::own {

// Looks up the dollar rate at the start, every five seconds and on reload, with one handler for
// all three. Confirming only closes the panel, whichever picture is shown.
void wwaiting(Workstation& ws) {
    ParameterPanel panel{ws, {.id = "WWaiting", .caption = "Esperando por Cotización", .help_topic = 40350}};
    Note& light = panel.note("Atención:").heading().picture("error1.bmp");
    panel.note("El Sistema Requiere que se Ingrese la Cotización Válida para Hoy.");
    panel.note("Puede Ingresarla o Esperar que la Persona Indicada lo haga. En tal caso espere la luz  Verde.");

    // The day is copied once, when the handler is made, so each look asks for the same date. A
    // rate of zero counts as not yet entered.
    const Handler look_for_rate = [&, day = ws.today()] {
        if (!ws.db.find_or_blank(cotiza, dollar_currency, day).imp_cotiz.is_zero()) light.picture("error3.bmp");
    };
    panel.on_start(look_for_rate);
    panel.every(std::chrono::seconds{5}, look_for_rate);
    panel.on(command::reload, look_for_rate);
    panel.runs([&] { panel.close(); });
    panel.action(command::confirm).tooltip("Vuelve al Dialogo Anterior");
    panel.run();
}

}  // namespace qev::own
