/*
 * Lets the user pick a pair of codes for an entry line from a list, and copies both into the line
 * together. Each function builds its own panel, and the line is written only once a row has been
 * chosen.
 */
#include "suite/journal/line_prompts.h"

#include "platform/screens/list_panel.h"
#include "schema/folders.h"
#include "schema/premises.h"

namespace qev::suite {

void choose_section(Workstation& ws, Linast& line) {
    PromptPanel<Seksec> prompt{ws, {.id = "WSelSeSe", .caption = "Secciones por Sector"}};
    prompt.rows([&] { return ws.db.walk(seksec); });
    prompt.column(&Seksec::cod_sector, "Sector");
    // The pair holds only codes, so the name is looked up for the row shown; a code without a
    // sector gives a blank name.
    prompt.column("Nombre", type_of(&Sector::des_sector),
                  [&](const Seksec& pair) { return ws.db.find_or_blank(sector, pair.cod_sector).des_sector; });
    prompt.column(&Seksec::cod_seccio, "Sección");
    prompt.column("Nombre", type_of(&Seccio::des_seccio),
                  [&](const Seksec& pair) { return ws.db.find_or_blank(seccio, pair.cod_seccio).des_seccio; });
    if (const auto chosen = prompt.choose()) {
        line.cod_sector = chosen->cod_sector;
        line.cod_seccio = chosen->cod_seccio;
    }
}

void choose_folder(Workstation& ws, Linast& line) {
    PromptPanel<Folder> prompt{ws, {.id = "WSelCarp", .caption = "Carpetas"}};
    prompt.filter_by_code_and_name(folder, &Folder::carptipo, &Folder::carpdes1, "Tipo >=", "Descripción ::");
    prompt.column(&Folder::carptipo, "Tipo");
    prompt.column(&Folder::carpnro, "Número");
    prompt.column(&Folder::carpdes1, "Descripción");
    if (const auto chosen = prompt.choose()) {
        // A folder is identified by type and number together, so both are set from the same row.
        line.carptipo = chosen->carptipo;
        line.carpnro = chosen->carpnro;
    }
}

}  // namespace qev::suite
