// The log-in panel. Each call is one attempt.
#include "platform/screens/parameter_panel.h"
#include "platform/tables/database.h"
#include "programs/startup.h"
#include "suite/startup/credentials.h"

namespace qev::suite {
namespace {

constexpr std::chrono::seconds advice_period{5};

ScreenOptions log_in_screen() {
    return {.id = "WLogin",
            .caption = "Ingreso al Sistema",
            .help_topic = 40011,
            .banner = "QEV 2002 - Sueldos y Contabilidad"};
}

// Creating tables would not mend a server that did not answer, and the box before this panel said why it did not.
void explain_missing_tables(Workstation& ws, const Text& folder) {
    const bool server_silent = !ws.db.is_open() && !is_blank(ws.settings.value("server/database"));
    Screen panel{ws, log_in_screen()};
    panel
        .note(server_silent ? "No hay conexión con el servidor de la base de datos."
                            : "No se encontraron las tablas de la empresa.")
        .heading()
        .picture("exclamation");
    panel.note("Carpeta: " + folder);
    const Text absent = server_silent ? Text{} : ws.db.is_open() ? ws.db.absent_company(ws.settings, usuari) : Text{};
    panel.note(server_silent ? "Revise la sección [server] de qev.ini (servidor, puerto, usuario) y la contraseña del "
                               "usuario, y que el servidor esté en marcha."
               : !absent.isEmpty() ? absent
                                   : "Para crearlas, ejecute qev-setup en esa carpeta (qev-setup --sample agrega una "
                                     "empresa de ejemplo). Si están en un servidor, revise la sección [server] de "
                                     "qev.ini.");
    panel.without_menu();
    panel.on_start([&] { panel.put_focus(panel.action(command::exit)); });
    panel.run();
}

// Only the supervisor chooses his own first password: the others get theirs from him.
std::optional<Usuari> supervisor_without_password(Database& db) {
    const std::optional<Usuari> user = db.find(usuari, supervisor);
    return user && is_blank(user->usuapwd) && user->usuafecbaj.is_empty() ? user : std::nullopt;
}

std::optional<Usuari> identify(Workstation& ws, const Credentials& typed) {
    const std::optional<Usuari> first = supervisor_without_password(ws.db);
    return first && typed.names(*first) ? first : authenticate(ws.db, typed);
}

}  // namespace

void wlogin(Workstation& ws, int& user, Text& user_name, const Text& folder, int& result) {
    result = log_in::quit;
    if (!ws.db.is_open() || !ws.db.has_table(usuari)) return explain_missing_tables(ws, folder);

    const std::optional<Usuari> first = supervisor_without_password(ws.db);
    Credentials typed{.user = first ? first->usuanom : user_name};
    int menus = log_in::console;

    ParameterPanel panel{ws, log_in_screen()};
    panel.without_menu();
    const auto advice_for = [](bool first_log_in) -> Text {
        return first_log_in ? "Primer ingreso: pulse Enter dos veces,\nsin contraseña, para elegir una."
                            : "Digite su usuario y su contraseña.";
    };
    Note& advice = panel.note(advice_for(first.has_value())).picture("password");
    // Another workstation may choose the supervisor's first password while this panel waits. A table that cannot be
    // read now leaves the advice as it was: the log-in itself will say why.
    panel.every(advice_period, [&] {
        try {
            advice.says(advice_for(supervisor_without_password(ws.db).has_value()));
        } catch (const Failure&) {
        }
    });
    panel.choice(menus, "Menúes", {{int{log_in::console}, "Consola"}, {int{log_in::classic_menus}, "Clásicos"}});
    Field& name = credential_fields(panel, typed);
    panel.note("Puesto " + ws.name);
    panel.on_start([&] { panel.put_focus(name); });
    panel.runs([&] {
        panel.put_focus(name);
        const std::optional<Usuari> known = identify(ws, typed);
        typed.password.clear();
        if (known && !renew_password_if_due(ws, *known)) return;
        if (!known) ws.ui.show_error_box(wrong_credentials);
        user = known ? known->usuacod : 0;
        user_name = known ? known->usuanom : typed.user;
        result = known ? menus : log_in::failed;
        panel.close();
    });
    panel.run();
}

}  // namespace qev::suite
