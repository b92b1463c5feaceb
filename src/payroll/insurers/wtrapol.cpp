// The list of accident-insurance policies.
#include "platform/printing/launcher.h"
#include "platform/screens/list_panel.h"
#include "programs/employees.h"
#include "schema/employees.h"

namespace qev::own {
namespace {

// What the user types above the list. Untouched, it starts from code 0 with both texts empty.
struct Filters {
    int lowest{};
    Text policy;
    Text folder;
};

}  // namespace

void wtrapol(Workstation& ws) {
    ListPanel<Poliza> panel{
        ws,
        {.id = "WTrapol", .caption = "Trabajar Con Polizas Accidente", .help_topic = 40183, .header = Header::login}};
    // The panel owns these values and the fields below write into them, so the reference stays
    // good for as long as the panel does.
    Filters& filter = panel.variable<Filters>();
    panel.field(filter.lowest, "Código >=", &Poliza::cod_pol);
    panel.field(filter.policy, "Poliza    ::", &Poliza::des_pol).capitals().same_line();
    panel.field(filter.folder, "Carpeta ::", &Poliza::car_pol).same_line();
    // The walk is built again whenever the panel asks for its rows, and so sees the filters as
    // they are then. The conditions add up: with lowest 5 and policy AB, policy 4 is left out
    // whatever its text, and policy 7 is listed only if its description contains AB and its folder
    // passes too.
    panel.rows([&] {
        return ws.db.walk(poliza)
            .from(filter.lowest)
            .where(&Poliza::des_pol, Is::containing, filter.policy)
            .where(&Poliza::car_pol, Is::containing, filter.folder);
    });

    panel.option_column();
    panel.column(&Poliza::cod_pol, " Codigo ");
    panel.column(&Poliza::des_pol, " Poliza ").capitals();
    panel.column(&Poliza::car_pol, " Carpeta ");
    // The mask leaves room for six decimals, so a percentage such as 12.345678 is shown in full.
    panel.column(&Poliza::por_pol, " Porcentaje ").mask("9999.999999");

    const Handler edit = [&] { tpoliza(ws, panel.current().cod_pol); };
    panel.option('1', edit);
    panel.unknown_option_says("Verificar Opción");

    panel.on(command::add, [&] { tpoliza(ws, 0); }).tooltip("Ingresar Pólizas").then(Reload::keeping_row);
    panel.action(command::remove).tooltip("Eliminar Información").disabled();
    panel.on(command::edit, edit).tooltip("1=Editar Pólizas").then(Reload::keeping_row);
    panel.action(command::view).tooltip("Ver Información").disabled();
    panel.action(command::choose).tooltip("Seleccionar ->F4").hidden();
    panel.action(command::confirm).tooltip("Modifica el Item Seleccionado");
    panel
        .on(command::print,
            [&] {
                // Without a chosen output the listing is not started.
                if (const auto output = ask_output(ws, "Seguros Accidentes")) rpolizas(ws, *output);
            })
        .tooltip("Emite Reportes de Pólizas");
    panel.run();
}

}  // namespace qev::own
