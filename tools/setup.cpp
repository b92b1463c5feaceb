// qev-setup: prepares the current folder's database, or the server that its qev.ini names.
#include "app/setup.h"

#include "console.h"
#include "maintenance/table_upgrade.h"
#include "schema/currencies.h"

namespace qev {
namespace {

bool names_a_server(const Settings& settings) {
    return !settings.value("server/host").isEmpty() || !settings.value("server/database").isEmpty();
}

// A server that is down is a failure: a local database made in its place would win at every later start.
void open_or_create(Database& db, const Settings& settings) {
    if (db.open_local(settings, moneda)) return;
    if (names_a_server(settings)) {
        db.connect(settings);
    } else {
        db.create_local(settings);
    }
}

int setup_tool(std::vector<Text> arguments) {
    const bool sample = arguments == std::vector<Text>{"--sample"};
    if (!sample && !arguments.empty()) return print_usage("qev-setup [--sample]");

    ConsoleStation station{workstation_name()};
    open_or_create(station.db, station.settings);
    if (const Text user = station.db.superuser_connected(); !user.isEmpty())
        print_line(
            "Atención: el usuario del servidor (user en qev.ini) " + user +
            " es superusuario, y con su contraseña, que está en cada puesto, se puede hacer cualquier cosa en "
            "el servidor. Use uno que no lo sea, dueño de la base de datos, como dice la guía de administración.");
    if (station.db.has_table(moneda))
        for (const Text& line : upgrade_company(station.ws)) print_line(line);
    set_up(station.ws);
    // The role of the SQL console's selections: without it only the supervisor's run.
    try {
        for (const Text& line : station.db.prepare_reader_role(station.settings)) print_line(line);
    } catch (const Failure& failure) {
        print_line(failure.message());
    }
    if (sample && !load_sample(station.ws)) print_line("La empresa ya tiene datos: no se cargó el ejemplo.");
    return station.ui.showed_error ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace qev

int main(int argc, char** argv) {
    return qev::run_tool(argc, argv, qev::setup_tool);
}
