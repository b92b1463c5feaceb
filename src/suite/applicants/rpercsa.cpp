// The health cards that expire in a period, as the renewals panel counts them.
#include "payroll/applicants/health_cards.h"
#include "platform/printing/listing.h"
#include "programs/applicants.h"

namespace qev::suite {

void rpercsa(Workstation& ws, Date from, Date to, Output output) {
    Listing<Person> listing{ws, "Renovaciones Carné de Salud", output};
    listing.column("Código", &Person::cod_per);
    listing.column(
        "Nombre", [](const Person& employee) { return display_name(employee); }, text(65));
    listing.column("Vencimiento", &Person::vto_carnet);
    listing.run(health_cards_expiring(ws.db, from, to).all());
}

}  // namespace qev::suite
