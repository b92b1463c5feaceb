// Asks for the health cards that expire in a period, once at least one does.
#include "platform/screens/parameter_panel.h"
#include "platform/tables/database.h"
#include "programs/applicants.h"
#include "schema/employees.h"

namespace qev::own {
namespace {

// Former employees count, and so do those with no expiry recorded: an empty date is earlier than any other.
bool has_health_cards_expiring(Database& db, Date from, Date to) {
    return db.walk(person)
        .where(&Person::vto_carnet, Is::at_least, from)
        .where(&Person::vto_carnet, Is::at_most, to)
        .any();
}

}  // namespace

void wpercsa(Workstation& ws) {
    Date from, to;
    ParameterPanel panel{ws, {.id = "WPerCSa", .caption = "Renovaciones Carné de Salud", .help_topic = 40113}};
    panel.period(from, to);
    panel.check_order(from, to, "Verificar Período");
    panel.check([&] { return has_health_cards_expiring(ws.db, from, to); },
                "No Encontro Funcionarios dentro de Período");
    panel.prints([&](Output output) { rpercsa(ws, from, to, output); });
    panel.action(command::exit).tooltip("Vuelve al Dialogo Anterior");
    panel.action(command::help).tooltip("Ayuda sobre este Dialogo");
    panel.run();
}

}  // namespace qev::own
