// The sectors of one premises, which are added and edited through their form.
#include "platform/screens/list_panel.h"
#include "programs/premises.h"
#include "schema/premises.h"

namespace qev::suite {

void wtrasect(Workstation& ws, int premises) {
    // Nothing is ever stored under a premises that does not exist.
    require(premises != 0 && ws.db.exists(locale, premises), "No existe Local.");
    ListPanel<Secloc> panel{ws,
                            {.id = "WTraSect",
                             .caption = "Trabajar con Sectores del Local",
                             .help_topic = 40347,
                             .header = Header::login,
                             .banner = Text{"Local %1"}.arg(premises)}};
    // Reads the sectors again at each reload, so those added or changed in the form show up on
    // return.
    panel.rows([&] { return ws.db.walk(secloc).matching(premises); });
    panel.option_column();
    panel.column(&Secloc::cod_sector, " Sector ");
    // The row holds just the sector's code, so the name is looked up for each one and stays blank
    // when the sector is missing.
    panel.column(" Nombre ", type_of(&Sector::des_sector),
                 [&](const Secloc& row) { return ws.db.find_or_blank(sector, row.cod_sector).des_sector; });
    panel.column(&Secloc::enc_sector, " Encargado ");

    // The form gets a copy of the premises, so whatever it does with that variable, the list and
    // its banner stay on the premises they were opened for.
    const auto edit = [&] {
        int shown = premises;
        tsectlo(ws, shown, panel.current().cod_sector);
    };
    // Typing 1 and the edit command run the same closure, but the reload from the top is attached
    // to the command.
    panel.option('1', edit);
    panel.unknown_option_says("Verificar Opción");
    // Sector 0 asks the form for a new one, where editing passes the code of the current row.
    panel
        .on(command::add,
            [&] {
                int shown = premises;
                tsectlo(ws, shown, 0);
            })
        .tooltip("Ingresar Datos")
        .then(Reload::from_top);
    panel.on(command::edit, edit).tooltip("Modifica el Item Seleccionado").then(Reload::from_top);
    panel.run();
}

}  // namespace qev::suite
