// Asks for a liquidation date, and hands it to the accumulation of the figures of outside liquidations. The run is
// the payroll calculation's: the panel owns only the date and its check.
#include "platform/screens/parameter_panel.h"
#include "programs/liquidation.h"

namespace qev::own {

void wpsaghe(Workstation& ws) {
    Date date;
    ParameterPanel panel{ws, {.id = "WPSAgHE", .caption = "Acum. Ant. Aguinaldo y H.Ext.", .help_topic = 40123}};
    panel.field(date, "Fecha de Liquidación");
    panel.check([&] { return !date.is_empty(); }, "La fecha no puede ser nula");
    panel.runs([&] { tpsaghe(ws, date); });
    panel.action(command::confirm).tooltip("Confirmar");
    panel.action(command::exit).tooltip("Vuelve al Dialogo Anterior");
    panel.action(command::help).tooltip("Ayuda sobre este Dialogo");
    panel.run();
}

}  // namespace qev::own
