// The list of menus.
#include "platform/printing/launcher.h"
#include "platform/screens/list_panel.h"
#include "programs/menus.h"
#include "schema/menus.h"

namespace qev::own {

void wmenus(Workstation& ws) {
    ListPanel<Qevmen> list{
        ws, {.id = "WMenus", .caption = "Trabajar con Menus", .help_topic = 40021, .header = Header::login}};
    // The blank record only holds what is typed in the filters. The rows lambda reads it by
    // reference, so a reload sees the latest values.
    Qevmen filter;
    list.field(filter.menucod, "Código >=", &Qevmen::menucod);
    list.field(filter.menunom, "Nombre : :", &Qevmen::menunom).same_line();
    list.rows([&] {
        // The code sets where the walk starts and the name is tested on each row: with 20 and
        // "ven", the list runs from menu 20 upwards and keeps the names that contain "ven".
        return ws.db.walk(qevmen).from(filter.menucod).where(&Qevmen::menunom, Is::containing, filter.menunom);
    });

    list.option_column();
    list.column(&Qevmen::menucod, " Menú ");
    list.column(&Qevmen::menunom, " Nombre de Menú ");

    // Each action is named once because the option column and a button share it.
    const auto edit = [&] { tmenus3(ws, list.current().menucod); };
    const auto show_rights = [&] { wrights2(ws, list.current().menucod); };
    const auto print = [&] {
        // Without an output from ask_output, the report is not run.
        if (const auto output = ask_output(ws, "Menus")) rmenus(ws, *output);
    };
    list.option('1', edit);
    list.option('2', show_rights);
    list.unknown_option_says("Opción Desconocida");

    list.on(command::add, [&] { tmenus2(ws); }).tooltip("Ingresar Datos").then(Reload::from_top);
    list.on(command::edit, edit).tooltip("1=Modifica el Item Seleccionado");
    list.on(command::view, show_rights).tooltip("2=Ver Derechos");
    list.action(command::choose).hidden();
    list.on(command::print, print).tooltip("Emite Reportes ->F3");
    list.run();
}

}  // namespace qev::own
