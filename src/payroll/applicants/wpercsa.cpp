// Asks for the health cards that expire in a period, once at least one does.
#include "payroll/applicants/health_cards.h"
#include "platform/screens/parameter_panel.h"
#include "programs/applicants.h"

namespace qev::own {

void wpercsa(Workstation& ws) {
    Date from, to;
    ParameterPanel panel{ws, {.id = "WPerCSa", .caption = "Renovaciones Carné de Salud", .help_topic = 40113}};
    panel.period(from, to);
    panel.check_order(from, to, "Verificar Período");
    panel.check([&] { return health_cards_expiring(ws.db, from, to).any(); },
                "No Encontro Funcionarios dentro de Período");
    panel.prints([&](Output output) { rpercsa(ws, from, to, output); });
    panel.action(command::exit).tooltip("Vuelve al Dialogo Anterior");
    panel.action(command::help).tooltip("Ayuda sobre este Dialogo");
    panel.run();
}

}  // namespace qev::own
