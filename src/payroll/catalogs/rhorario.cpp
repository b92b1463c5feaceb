// Prints every schedule that has weekdays, a page each, on the printer or the screen as the user answers.
#include "payroll/catalogs/schedule_pages.h"
#include "platform/screens/parameter_panel.h"
#include "platform/tables/database.h"

namespace qev::own {

void rhorario(Workstation& ws) {
    Text on_printer = "N";
    ParameterPanel panel{
        ws, {.id = "RHorario", .caption = "Emisión de Horarios", .help_topic = 40173, .banner = "Emisión de Horarios"}};
    panel.field(on_printer, "Listar por impresora  (S/N)?", text(1)).capitals();
    if (!panel.ask()) return;
    // The printer of receipts, when the workstation names one.
    const Text printer = ws.settings.environment("RECIBOS").trimmed();
    print_schedules(ws, on_printer == "S" ? Output::printer : Output::screen, printer, ws.db.walk(horari));
}

}  // namespace qev::own
