// The list of family relationships.
#include "platform/printing/launcher.h"
#include "platform/screens/list_panel.h"
#include "programs/employees.h"
#include "schema/employees.h"

namespace qev::own {

// Everything up to panel.run() only sets the panel up. The handlers hold ws and panel by
// reference, so they can run only while this function does.
void wtranufa(Workstation& ws) {
    ListPanel<Nucfam> panel{
        ws,
        {.id = "WTraNuFa", .caption = "Trabajar con Nucleo Familiar", .help_topic = 40178, .header = Header::login}};
    panel.filter_by_code_and_name(nucfam, &Nucfam::nufacod, &Nucfam::nufadet);
    panel.option_column();
    panel.column(&Nucfam::nufacod, " Código ");
    panel.column(&Nucfam::nufadet, " Descripcion ").capitals();

    // The code is read when the handler runs, so it belongs to the row current at that moment.
    // Option 1 and the edit command share the handler.
    const Handler edit = [&] { tnucfam(ws, panel.current().nufacod); };
    panel.option('1', edit);
    panel.unknown_option_says("Opción Desconocida");

    const Handler print = [&] {
        // An empty answer from ask_output means no output was chosen, and nothing is printed.
        if (const auto output = ask_output(ws, "Núcleo Familiar")) rnucfam(ws, *output);
    };
    panel.on(command::add, [&] { tnucfam(ws, 0); }).tooltip("Ingresar Núcleo Familiar").then(Reload::from_top);
    panel.on(command::edit, edit).tooltip("Editar").then(Reload::from_top);
    panel.action(command::confirm).tooltip("Confirmar");
    panel.on(command::print, print).tooltip("Emitir Reportes de Núcleo Familiar").key("");
    panel.action(command::view).hidden();
    panel.action(command::remove).hidden();
    panel.action(command::choose).hidden();
    // F2 shows or hides the identification, and then prints.
    Action& identification = panel.action(command::panel_id);
    // The capture copies the old handler into toggle before the assignment replaces it. Reading
    // identification.handler inside the body instead would make the handler call itself without
    // end.
    identification.handler = [toggle = identification.handler, print] {
        toggle();
        print();
    };
    panel.run();
}

}  // namespace qev::own
