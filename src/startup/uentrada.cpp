// The entry program: opens the tables, identifies the workstation, and runs one session after each log-in.
#include "platform/screens/screen.h"
#include "platform/tables/database.h"
#include "programs/startup.h"
#include "schema/currencies.h"
#include "schema/menus.h"
#include "schema/users.h"
#include "startup/workstation_claim.h"

namespace qev::own {
namespace {

constexpr int attempts_allowed = 3;
constexpr std::size_t deepest_classic_menu = 10;

// On view for as long as the server takes to answer.
class ConnectionScreen final : public Screen {
public:
    explicit ConnectionScreen(Workstation& ws)
        : Screen{ws, {.id = "UEntrada", .caption = "Entrada", .help_topic = 40011, .banner = "QEV 2002"}} {
        note("QEV 2010 está conectándose al servidor de Base de Datos. Por Favor Espere.").picture("qev5.ico");
        without_menu();
        action(command::help).hidden();
        action(command::exit).hidden();
    }

private:
    void opened() override {
        ws_.ui.keep_alive();
        int status = 0;
        Text reason;
        xconnect(ws_, status, reason);
        // What failed, naming the server, comes first: the clerk reads it before what the workstation then goes
        // without.
        if (status < 0) {
            ws_.ui.show_error_box(
                reason +
                "\n\nNo se estableció la conexión con el servidor. No se podrán imprimir comprobantes "
                "de ventas desde este puesto ni ejecutar consultas directas a la base de datos.");
        }
        close();
    }
};

void run_classic_menus(Workstation& ws, int user, const Text& user_name) {
    for (std::vector<int> open_menus{main_menu}; !open_menus.empty();) {
        int chosen = 0;
        wqev(ws, open_menus.back(), chosen, user, user_name, ws.settings.folder());
        if (chosen <= 0) {
            open_menus.pop_back();
        } else if (open_menus.size() < deepest_classic_menu) {
            open_menus.push_back(chosen);
        }
    }
}

// Nothing works without writing: a log-in, an audit line, a lock. So it is said once, and the program ends. A SQLite
// company is written by whoever may write its folder, which is no matter for a database's administrator.
[[noreturn]] void refuse_read_only(const Workstation& ws, const ReadOnly& refused) {
    if (!refused.shut().isEmpty())
        refuse("La empresa es de solo lectura para este usuario, y QEV no puede trabajar sin escribir en ella.\n" +
               refused.shut());
    if (ws.db.is_file())
        refuse("La empresa es de solo lectura para este usuario: no tiene permiso para escribir en su carpeta " +
               ws.settings.folder() +
               " o en los archivos de la base de datos que hay en ella, y QEV no puede trabajar sin hacerlo. Pida ese "
               "permiso al administrador del equipo.");
    refuse(
        "La empresa es de solo lectura para este usuario: no tiene permiso para modificar sus tablas, y QEV no puede "
        "trabajar sin hacerlo. Pida ese permiso al administrador de la base de datos.");
}

// However the menus end, nobody stays logged in.
void run_session(Workstation& ws, int user, const Handler& menus) {
    std::optional<ReadOnly> read_only;
    const bool entered = attempt(ws.ui, [&] {
        try {
            plogin(ws, user);
            paudit(ws, user, "Entrada QEV");
        } catch (const ReadOnly& refused) {
            read_only = refused;
        }
    });
    if (read_only) refuse_read_only(ws, *read_only);
    if (entered) {
        attempt(ws.ui, menus);
        attempt(ws.ui, [&] { paudit(ws, user, "Salida QEV"); });
    }
    plogin(ws, 0);
}

void run_log_in_loop(Workstation& ws) {
    int user = 0;
    Text user_name;
    int result = log_in::console;
    for (int failures = 0; failures < attempts_allowed;) {
        wlogin(ws, user, user_name, ws.settings.folder(), result);
        if (result == log_in::failed) {
            ++failures;
            continue;
        }
        if (result != log_in::console && result != log_in::classic_menus) return;
        run_session(ws, user, [&] { result == log_in::console ? wvqev(ws) : run_classic_menus(ws, user, user_name); });
        failures = 0;
        result = log_in::console;
    }
}

}  // namespace

void uentrada(Workstation& ws) {
    if (!ws.db.open_local(ws.settings, moneda)) ConnectionScreen{ws}.run();
    // Before the workstation's claim is written: a damaged company is told so, and left as it was found.
    if (ws.db.is_open()) ws.db.require_sound();
    // A server without the tables is told how to get them at the log-in.
    if (ws.db.is_open() && ws.db.has_table(moneda)) ws.db.require_current(declared_tables());
    require(!is_blank(ws.name), "Puesto de Trabajo no Identificado");
    RecordLock claim;
    try {
        if (ws.db.is_open() && ws.db.has_table(login)) claim = claim_workstation_name(ws);
    } catch (const ReadOnly& refused) {
        refuse_read_only(ws, refused);
    }
    run_log_in_loop(ws);
}

}  // namespace qev::own
