// The list of users, from which they are maintained under the supervisor's rules.
#include "admin/users/supervisor_rules.h"
#include "admin/users/user_directory.h"
#include "programs/startup.h"
#include "programs/users.h"
#include "startup/workstation_claim.h"

namespace qev::own {
namespace {

constexpr Command copy_rights{.name = "Copiar", .picture = "Copiar.bmp"};
constexpr Command password{.name = "Contraseña", .picture = "password.bmp"};
constexpr Command favourites{.name = "Favoritos", .picture = "favorito.bmp"};
constexpr Command permissions{.name = "Trabajar con Permisos", .picture = "permisos.bmp"};

// The description of the workstation where the user is logged in; of the last one, if there are several. The row of
// a workstation that was killed still names its user.
Text workstation_of(Workstation& ws, const Usuari& user) {
    // Stays blank when the user has no workstation at work, and the column then shows nothing.
    Text description;
    bool cancelled = false;
    // Walks the logins by user, through the index LOGIUSUA, since one user may have several rows.
    for (const Login& station : ws.db.walk(login, LOGIUSUA).matching(user.usuacod)) {
        // A later workstation at work overwrites an earlier one; a row that is not at work leaves
        // the description alone.
        if (is_at_work(ws, station.logiwkst)) description = station.wkstdesc;
        // The check may be slow over many rows, so the user can interrupt it. What has been found
        // so far is still returned.
        if (ws.ui.check_user_cancel(cancelled)) break;
    }
    return description;
}

// Everyone gets the report on screen. Only the supervisor is then asked about passwords left
// unchanged, with no as the default, so that check runs only on a clear yes.
void print_users(Workstation& ws, int actor) {
    rusuario(ws, Output::screen);
    if (actor != supervisor) return;
    const Answer answer = ws.ui.show_message_box({.text = "Controlar contraseñas no modificadas?",
                                                  .title = "QEV 2000",
                                                  .icon = MessageBox::Icon::question,
                                                  .buttons = {Answer::yes, Answer::no},
                                                  .default_answer = Answer::no});
    if (answer == Answer::yes) pchkpwd(ws);
}

}  // namespace

// Each action applies its rule first and only then opens the program that does the work. A refusal
// leaves by a Failure, so the program after it is not reached.
void wusuario(Workstation& ws) {
    ListPanel<Usuari> list{
        ws, {.id = "WUsuario", .caption = "Trabajar con Usuarios", .help_topic = 40056, .header = Header::login}};
    filter_users(list, "Nombre ::");
    list.option_column("Op.");
    list.column(&Usuari::usuacod, "Código").help(0);
    list.column(&Usuari::usuanom, "Nombre").capitals();
    // Worked out for each row drawn, with a walk over the logins of that user.
    list.column("Puesto", text(30), [&](const Usuari& user) { return workstation_of(ws, user); });
    list.column(&Usuari::usuapwdfec, "Contraseña");

    // Taken once, when the list opens, and used by the rules for as long as it stays open.
    const int actor = list.context().user;
    // A function and not a value, so that each action gets the row selected at the time it runs.
    const auto selected = [&] { return list.current().usuacod; };
    const auto add = [&] {
        // The list is refreshed before the rule is applied, so this happens even when the actor
        // may not add users.
        list.reload();
        require_may_add_users(actor);
        wnewusua(ws);
    };
    const auto edit = [&] {
        // With nobody selected, not even the supervisor may.
        require_may_edit_users(selected() > 0 ? actor : 0);
        tusuari(ws, selected());
    };
    const auto retire = [&] {
        // Besides the actor, this checks the selected user: the supervisor's own row and users
        // already retired are refused.
        require_may_retire(ws.db, actor, selected());
        wdelusua(ws, selected());
    };
    const auto show_trail = [&] {
        // Users may open their own trail; that of somebody else is for the supervisor.
        require_may_see_trail(actor, selected());
        waudito(ws, selected());
    };
    const auto change_password = [&] {
        // Stricter than the other rules: not even the supervisor may change another user's
        // password from here.
        require(actor == selected(), "Sólo se Puede Modificar la Propia Contraseña");
        pchgpwd(ws, selected());
    };
    const auto show_favourites = [&] {
        require_may_see_favourites(actor, selected());
        wfavman(ws, selected());
    };
    const auto change_rights = [&] {
        require_may_change_rights(actor);
        wrights(ws, selected());
    };
    const auto copy = [&] {
        // A code of 0 means that no user is selected. There is then nothing to copy from, so it
        // ends without a message.
        if (selected() == 0) return;
        require_may_change_rights(actor);
        wcopperm(ws, selected());
        list.reload();
    };

    // The digits repeat the buttons below through the same lambdas, so a rule cannot differ
    // between the two ways in.
    list.option('1', change_rights);
    list.option('2', show_trail);
    list.option('3', change_password);
    list.option('4', retire);
    list.unknown_option_says("Opción Desconocida");

    list.on(command::add, add).tooltip("Ingresar Usuario - F6");
    // Goes back to the top, because a retired user drops out of the list while the filter shows
    // active users only.
    list.on(command::remove, retire).tooltip("4 = Eliminar Usuario").then(Reload::from_top);
    list.on(command::edit, edit);
    list.on(command::view, show_trail).picture("audito.bmp").tooltip("2 = Ver Auditoria");
    list.action(command::choose).tooltip("Seleccionar ->F4").hidden();
    list.on(command::print, [&] { print_users(ws, actor); }).tooltip("Emite Reporte de Usuarios - F3");
    list.on(copy_rights, copy).tooltip("Copiar Permisos");
    list.on(password, change_password).tooltip("3 = Cambiar Contraseña");
    list.on(favourites, show_favourites);
    list.on(permissions, change_rights).tooltip("1 = Otorgar o Quitar Permisos");
    list.run();
}

}  // namespace qev::own
