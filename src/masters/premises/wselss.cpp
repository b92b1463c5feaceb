// Chooses one of the sectors and sections of a premises.
#include "masters/premises/premises_prompt.h"
#include "platform/screens/list_panel.h"
#include "programs/premises.h"
#include "schema/premises.h"

namespace qev::own {

// Lists the pairs of sector and section that one premises has and returns both codes of the chosen
// one. The two filter fields write to `lowest`, which the row source reads each time it is called.
void wselss(Workstation& ws, int premises, int& chosen_sector, int& chosen_section) {
    Sekzls lowest;
    PromptPanel<Sekzls> prompt{ws, {.id = "WSelSS", .caption = "Selección de Sec,Sec, en Local", .help_topic = 40348}};
    show_premises(prompt, premises, "Local  (Sucursal)");
    prompt.field(lowest.cod_sector, "Sector  >=", &Sekzls::cod_sector);
    prompt.field(lowest.cod_seccio, "Sección >=", &Sekzls::cod_seccio).same_line();
    prompt.rows([&] {
        // The sector can bound the walk, but the section has to be tested on each row, as it
        // starts again within every sector. With limits 2 and 5, the pair 3 and 6 is listed and
        // the pair 3 and 1 is not.
        return ws.db.walk(sekzls)
            .from(premises, lowest.cod_sector)
            .through(premises)
            .where(&Sekzls::cod_seccio, Is::at_least, lowest.cod_seccio);
    });
    prompt.column(&Sekzls::cod_sector, " Sector ");
    prompt.column(&Sekzls::cod_seccio, " Codigo de Seccion ");
    prompt
        .column(" Descripcion Seccion ", type_of(&Seccio::des_seccio),
                [&](const Sekzls& row) { return ws.db.find_or_blank(seccio, row.cod_seccio).des_seccio; })
        .capitals()
        .help(50245);
    prompt.on(command::add, [&] { tsecsl(ws, prompt.current().cod_sector, lowest.cod_sector, 0); })
        .tooltip("Ingresar Datos")
        .disabled()
        .then(Reload::from_top);

    // When nothing is chosen, both of the caller's variables keep their values. They are set
    // together, so they always form a listed pair.
    if (const auto row = prompt.choose()) {
        chosen_sector = row->cod_sector;
        chosen_section = row->cod_seccio;
    }
}

}  // namespace qev::own
