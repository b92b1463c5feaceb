// qev-setup: prepares the current folder's database, or the server that its qev.ini names.
#include "app/setup.h"

#include "console.h"
#include "maintenance/table_upgrade.h"
#include "platform/core/company_files.h"
#include "schema/currencies.h"

namespace qev {
namespace {

// A server that is down is a failure: a local database made in its place would win at every later start. Nor is one
// made beside a file that was meant to be qev.ini, which the programs would use once that file is renamed.
void open_or_create(Database& db, const Settings& settings) {
    if (db.open_local(settings, moneda)) return;
    if (settings.names_a_server()) {
        db.connect(settings);
        return;
    }
    if (const Text look_alike = settings.look_alike(); !look_alike.isEmpty())
        refuse(
            Text{"En la carpeta %1 no hay un %2, pero sí %3, que QEV no lee: sólo lee %2, con ese nombre y en "
                 "minúsculas. No se creó ninguna empresa. Si %3 indica el servidor, renómbrelo %2 y vuelva a "
                 "ejecutar qev-setup; si la empresa es de esta carpeta, quítelo o renómbrelo de otro modo."}
                .arg(settings.folder(), company_settings_file, look_alike));
    db.create_local(settings);
}

int setup_tool(std::vector<Text> arguments) {
    const auto given = [&](const char* option) { return std::erase(arguments, Text{option}) > 0; };
    const bool sample = given("--sample"), new_company = given("--new-company");
    if (!arguments.empty()) return print_usage("qev-setup [--new-company] [--sample]");

    ConsoleStation station{workstation_name()};
    open_or_create(station.db, station.settings);
    // A database that holds companies in other schemas holds, most likely, this folder's, whose schema line qev.ini
    // lost or mistyped: a new company would take the clerks' postings from then on. So one is made there only on
    // purpose.
    if (!new_company && !station.db.other_companies(station.settings, moneda).empty())
        if (const Text absent = station.db.absent_company(station.settings, moneda); !absent.isEmpty())
            refuse("No se encontraron las tablas de la empresa, y no se creó ninguna. " + absent);
    if (const Text user = station.db.superuser_connected(); !user.isEmpty())
        print_line(
            "Atención: el usuario del servidor (user en qev.ini) " + user +
            " es superusuario, y con su contraseña, que está en cada puesto, se puede hacer cualquier cosa en "
            "el servidor. Use uno que no lo sea, dueño de la base de datos, como dice la guía de administración.");
    const bool found = station.db.has_table(moneda);
    if (found)
        for (const Text& line : upgrade_company(station.ws)) print_line(line);
    set_up(station.ws);
    const Text place = station.db.place(station.settings);
    print_line(found ? "Se puso al día la empresa que está en " + place + '.'
                     : "Se creó una empresa nueva en " + place + '.');
    // The role of the SQL console's selections: without it only the supervisor's run.
    try {
        for (const Text& line : station.db.prepare_reader_role(station.settings)) print_line(line);
    } catch (const Failure& failure) {
        print_line(failure.message());
    }
    if (sample)
        print_line(load_sample(station.ws) ? "Se cargaron los datos de ejemplo."
                                           : "La empresa ya tiene datos: no se cargó el ejemplo.");
    return station.ui.showed_error ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace qev

int main(int argc, char** argv) {
    return qev::run_tool(argc, argv, qev::setup_tool);
}
