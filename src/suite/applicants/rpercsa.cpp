// The health cards that expire in a period, as the renewals panel counts them.
#include "platform/printing/listing.h"
#include "platform/tables/database.h"
#include "programs/applicants.h"
#include "schema/employees.h"

namespace qev::suite {

void rpercsa(Workstation& ws, Date from, Date to, Output output) {
    Listing<Person> listing{ws, "Renovaciones Carné de Salud", output};
    listing.column("Código", &Person::cod_per);
    listing.column(
        "Nombre", [](const Person& employee) { return display_name(employee); }, text(65));
    listing.column("Vencimiento", &Person::vto_carnet);
    listing.run(ws.db.walk(person)
                    .where(&Person::vto_carnet, Is::at_least, from)
                    .where(&Person::vto_carnet, Is::at_most, to)
                    .all());
}

}  // namespace qev::suite
