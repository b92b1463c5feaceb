// Brings the time clock's marks of a period into the time cards, through the provider that the payroll preferences
// name. The provider is read once, when the panel opens.
#include "platform/screens/parameter_panel.h"
#include "platform/tables/database.h"
#include "programs/company.h"
#include "programs/timecards.h"
#include "schema/company.h"
#include "schema/payroll_preferences.h"

namespace qev::own {

void wrimport(Workstation& ws) {
    ParameterPanel panel{ws, {.id = "WRImport", .caption = "Importación Información Reloj", .help_topic = 40133}};
    Date from = ws.today() - 1, to = ws.today();
    int branch = 0;
    Text drive = "A";
    Text provider;

    panel.period(from, to);
    panel.field(branch, "Marcas generadas en la sucursal", &Sucu::sucucod).prompt_from_zero(wselsucu);
    panel.field(drive, "Unidad de Disco", text(1)).capitals();
    panel.on_start([&] {
        provider = ws.db.find_or_blank(syjpre, payroll_preferences_key).proctrarj;
        // An Esc typed ahead of the panel is asked about here, rather than closing it; the provider is taken all the
        // same, whatever the answer.
        bool cancelled = false;
        ws.ui.check_user_cancel(cancelled, EscapeTyped::ahead_too);
    });
    panel.check_order(from, to, "Verificar Período");
    panel.check([&] { return branch > 0; }, "Verificar Sucursal");
    panel.runs([&] {
        if (provider == "A") {
            prelaim(ws, branch, from, to);
        } else if (provider == "C") {
            // A read that fails ends here: nothing is converted.
            xrimport(ws, from, to, drive);
            primport(ws, branch);
        } else {
            refuse("No tene asignado un proveedor del reloj");
        }
    });
    panel.action(command::choose).tooltip("Seleccionar sucursal -> F4");
    panel.action(command::confirm).tooltip("Confirmar");
    panel.action(command::exit).tooltip("Vuelve al Dialogo Anterior");
    panel.action(command::help).tooltip("Ayuda sobre este Dialogo");
    panel.run();
}

}  // namespace qev::own
