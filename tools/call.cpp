// qev-call, for developers: lists the registered programs, or runs one in the current folder without a display.
#include <array>

#include "app/bindings.h"
#include "console.h"
#include "programs/startup.h"
#include "schema/currencies.h"
#include "schema/users.h"
#include "startup/workstation_claim.h"

namespace qev {
namespace {

constexpr auto tool_name = "QEV-CALL";

void list_programs() {
    constexpr std::array origins{"own", "suite", "absent"};
    constexpr std::array kinds{"form", "panel", "prompt", "report", "export", "procedure"};
    for (const Registry::Entry& entry : all_programs().entries()) {
        print_line(Text{"%1\t%2\t%3"}.arg(entry.name, origins.at(static_cast<std::size_t>(entry.origin)),
                                          kinds.at(static_cast<std::size_t>(entry.kind))));
    }
}

// Not the host's name: whoever is logged in at this machine would become the supervisor.
Text own_workstation_name() {
    return qEnvironmentVariableIsSet("QEV_PUESTO") ? workstation_name() : tool_name;
}

int call_tool(std::vector<Text> arguments) {
    if (arguments == std::vector<Text>{"--list"}) {
        list_programs();
        return EXIT_SUCCESS;
    }
    Text output_file;
    if (arguments.size() >= 2 && arguments[0] == "--out") {
        output_file = arguments[1];
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    if (arguments.empty() || arguments[0].startsWith(u'-')) {
        return print_usage("qev-call --list | qev-call [--out ARCHIVO] PROGRAMA [PARAMETRO...]");
    }

    ConsoleStation station{own_workstation_name()};
    if (!output_file.isEmpty()) station.ui.output_file = station.settings.path_of(output_file);
    station.db.set_workstation(station.ws.name);
    if (!station.db.open_local(station.settings, moneda)) station.db.connect(station.settings);
    if (const Text absent = station.db.absent_company(station.settings, moneda); !absent.isEmpty())
        refuse("No se encontraron las tablas de la empresa. " + absent);
    // Before the workstation's row and claim are written: the check, the upgrade and the backup say of a damaged
    // company that nothing was changed in it.
    station.db.require_sound(Database::Check::whole);
    station.db.require_current(declared_tables());
    // Calls under the tool's own name may run side by side, since all are the supervisor's.
    const RecordLock claim = station.ws.name == tool_name ? RecordLock{} : claim_workstation_name(station.ws);
    plogin(station.ws, supervisor);

    const auto results = station.programs.call(station.ws, arguments[0], {arguments.begin() + 1, arguments.end()});
    for (const Text& result : results) print_line(result);
    return station.ui.showed_error ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace qev

int main(int argc, char** argv) {
    return qev::run_tool(argc, argv, qev::call_tool);
}
