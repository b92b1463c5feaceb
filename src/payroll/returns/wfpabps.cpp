// Asks for the forms of payment of the BPS contributions of a period and a range of works. The listing is the
// agency's return, absent here: the panel owns the period, the works and their checks, and hands them on.
#include "payroll/returns/construction_fields.h"
#include "programs/returns.h"

namespace qev::own {

void wfpabps(Workstation& ws) {
    ParameterPanel panel{ws, {.id = "WFPaBPS", .caption = "Selección Pagos Aportes B.P.S.", .help_topic = 40089}};
    auto& [from, to, from_work, to_work] = ask_period_and_works(panel);
    const Handler print = panel.checked([&] { rfpabpsc(ws, from, to, from_work, to_work); });
    panel.on(command::confirm, print);
    panel.on(command::to_printer, print).tooltip("Emitir por Impresora");
    panel.action(command::choose).tooltip("Elegir Obra");
    panel.run();
}

}  // namespace qev::own
