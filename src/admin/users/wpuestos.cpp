// The list of workstations, with the user logged in at each.
#include "admin/users/user_directory.h"
#include "platform/printing/launcher.h"
#include "programs/users.h"
#include "startup/workstation_claim.h"

namespace qev::own {

void wpuestos(Workstation& ws) {
    ListPanel<Login> list{
        ws, {.id = "WPuestos", .caption = "Trabajar con Puestos", .help_topic = 40028, .header = Header::login}};
    Text description;
    // Empty until a reload fills it. The user column reads through it without a test, so the
    // reload handler must stay.
    std::optional<UserNames> names;
    list.field(description, "Nombre ::", &Login::wkstdesc);
    // Rebuilt on each reload, so that a user renamed in the meantime appears under the new name.
    list.on_reload([&] { names.emplace(ws.db); });
    list.rows([&] { return ws.db.walk(login).where(&Login::wkstdesc, Is::containing, description); });

    list.option_column();
    list.column(&Login::logiwkst, " Puesto ");
    list.column(&Login::wkstdesc, " Descripción ");
    // The row of a workstation that was killed still names its user.
    list.column(" Usuario ", text(10),
                [&](const Login& station) {
                    // The name shows only while the workstation is really at work; otherwise the
                    // column is blank, whatever the row says.
                    return is_at_work(ws, station.logiwkst) ? names->of(station.wkstusua) : Text{};
                })
        .capitals();

    // These actions read the current row when they are run, so they follow the selection. The
    // option column and the buttons share them.
    const auto edit = [&] { tpuesto(ws, list.current().logiwkst); };
    const auto show_trail = [&] { waudpue(ws, list.current().logiwkst); };
    const auto print = [&] {
        // Nothing is printed unless ask_output returns an output.
        if (const auto output = ask_output(ws, "Puestos")) rpuestos(ws, *output);
    };
    list.option('1', edit);
    list.option('2', show_trail);
    list.unknown_option_says("Opción Desconocida");

    // The reload from the top brings in the workstation just added, wherever its code falls.
    list.on(command::add, [&] { tlogin(ws); }).tooltip("Ingresar Puesto - F6").then(Reload::from_top);
    list.on(command::edit, edit).tooltip("1 = Modifica el Puesto Seleccionado");
    list.on(command::view, show_trail).tooltip("2 = Ver Auditoria");
    list.action(command::choose).hidden();
    // Here the key that prints is F2, after its usual work.
    list.on(command::print, print).key("").tooltip("Emite Reporte");
    // The handler in place is copied into toggle before on() replaces it. Looking it up inside the
    // lambda would find the lambda itself, which would then call itself without end.
    list.on(command::panel_id, [&, toggle = list.action(command::panel_id).handler] {
        toggle();
        print();
    });
    list.run();
}

}  // namespace qev::own
