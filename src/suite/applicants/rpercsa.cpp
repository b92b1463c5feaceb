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
    // The bounds of health_cards_expiring, with only the columns printed, and each employee listed as he comes.
    ws.db.select_while(
        "SELECT cod_per, priape_per, segape_per, prinom_per, segnom_per, vto_carnet FROM person "
        "WHERE vto_carnet >= ? AND vto_carnet <= ? ORDER BY cod_per",
        {from, to}, [&](const SqlRow& row) {
            return listing.add({.cod_per = row.integer(0),
                                .prinom_per = row.text(3),
                                .segnom_per = row.text(4),
                                .priape_per = row.text(1),
                                .segape_per = row.text(2),
                                .vto_carnet = row.date(5)});
        });
    listing.finish();
}

}  // namespace qev::suite
