// The list of studies, the codes that an employee's schooling is noted in; it leads to their form and their listing.
#include "platform/printing/launcher.h"
#include "platform/screens/list_panel.h"
#include "programs/employees.h"
#include "schema/employees.h"

namespace qev::own {

void wtraestu(Workstation& ws) {
    ListPanel<Estudi> panel{
        ws, {.id = "WTraEstu", .caption = "Trabajar con Estudios", .help_topic = 40172, .header = Header::login}};
    panel.filter_by_code_and_name(estudi, &Estudi::ecscod, &Estudi::ecsdet);
    panel.option_column();
    panel.column(&Estudi::ecscod, " Código ");
    panel.column(&Estudi::ecsdet, " Detalle ").capitals();

    const Handler edit = [&] { testudi(ws, panel.current().ecscod); };
    const Handler print = [&] {
        if (const auto output = ask_output(ws, "Estudios")) restudi(ws, *output);
    };
    panel.option('1', edit);
    panel.unknown_option_says("Opción Desconocida");

    panel.on(command::add, [&] { testudi(ws, 0); }).tooltip("Ingresar Datos").then(Reload::from_top);
    panel.on(command::edit, edit).tooltip("1=Editar Estudios").then(Reload::from_top);
    panel.action(command::confirm).tooltip("Confirmar");
    panel.on(command::print, print).tooltip("Emite Reportes de Estudios");
    // Idle here, they keep the menu of the other lists of codes.
    panel.action(command::view).hidden();
    panel.action(command::remove).hidden();
    panel.action(command::choose).hidden();
    panel.run();
}

}  // namespace qev::own
