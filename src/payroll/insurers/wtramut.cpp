// The list of health insurers, which leads to their form and their listing.
#include "platform/screens/list_panel.h"
#include "programs/insurers.h"
#include "schema/insurers.h"

namespace qev::own {

void wtramut(Workstation& ws) {
    ListPanel<Mutual> panel{ws,
                            {.id = "WTraMut",
                             .caption = "Trabajar con Mutualistas",
                             .help_topic = 40177,
                             .header = Header::login,
                             .qev_as_a_word = true}};
    panel.filter_by_code_and_name(mutual, &Mutual::cod_mutual, &Mutual::des_mutual);
    panel.option_column();
    panel.column(&Mutual::cod_mutual, " Código ").mask("999");
    panel.column(&Mutual::des_mutual, " Nombre ").capitals();

    // The codes reload only when one of them ran, and the others pass in silence.
    const auto maintain = [&](const char* mode) -> Handler {
        // The mode is copied because it is a parameter that ends when maintain returns; ws and
        // panel last as long as the function and are held by reference.
        return [&, mode] {
            tmutual(ws, panel.current().cod_mutual, mode);
            // The reload belongs to the handler, after the form has closed, so options and buttons
            // get it alike and the buttons bound to maintain need no reload of their own.
            panel.reload(Reload::keeping_row);
        };
    };
    panel.option('1', maintain("UPD"));
    panel.option('6', maintain("DLT"));
    // Any other value here would reload the list a second time after an option that has already
    // done so.
    panel.after_options(Reload::no);

    const auto chosen = [&](Handler work) -> Handler {
        return [&, work] {
            // Checked before work runs, so with no insurer current, code 0, neither the form nor
            // the reload behind it is reached.
            require(panel.current().cod_mutual > 0, "Tiene que seleccinar una mutualista");
            work();
        };
    };
    // Calls the form directly with code 0 and not through maintain, hence it has to ask for its
    // own reload.
    panel.on(command::add, [&] { tmutual(ws, 0, "INS"); }).tooltip("Ingresar Mutualistas").then(Reload::keeping_row);
    panel.on(command::edit, chosen(maintain("UPD"))).tooltip("Editar Mutualistas(1)");
    panel.on(command::remove, chosen(maintain("DLT"))).tooltip("Elimina Información(6) ");
    panel.on(command::print, [&] { wlmutual(ws, 0); }).tooltip("Emite Reportes Mutualistas");
    panel.action(command::exit).tooltip("Vuelve al Dialogo Anterior");
    panel.action(command::help).tooltip("Ayuda sobre este Dialogo");
    panel.run();
}

}  // namespace qev::own
