// Chooses a section of a sector in a premises, starting from the values given.
#include "platform/screens/list_panel.h"
#include "schema/company.h"
#include "schema/premises.h"

namespace qev::suite {
namespace {

// One line of the prompt: the three codes that identify a section in its place, with their names
// already looked up. The list is built whole from sekzls and the three name tables, the columns
// then read only from these lines, and the chosen line's codes go back through the caller's
// references.
struct Place {
    int cod_local{};
    int cod_sector{};
    int cod_seccio{};
    Text sucunom, des_sector, des_seccio;
};

}  // namespace

void wselssl(Workstation& ws, int& premises, int& sector, int& section) {
    PromptPanel<Place> prompt{
        ws, {.id = "WSelSSL", .caption = "Seleccionar Sección en Local y Sector", .help_topic = 40348}};
    prompt.rows([&ws, premises, sector, section] {
        std::vector<Place> places;
        // The codes given are a starting point, not a filter, as no upper limit is set: from 2, 3,
        // 1 the list can go on to 2, 4, 1 and to premises 3.
        for (const Sekzls& row : ws.db.walk(sekzls).from(premises, sector, section)) {
            // A code without a record in its name table is still listed, with a blank name. The
            // table needs qev:: because the parameter sector hides it.
            places.push_back({row.cod_local, row.cod_sector, row.cod_seccio,
                              ws.db.find_or_blank(sucu, row.cod_local).sucunom,
                              ws.db.find_or_blank(qev::sector, row.cod_sector).des_sector,
                              ws.db.find_or_blank(seccio, row.cod_seccio).des_seccio});
        }
        return places;
    });
    prompt.column(" Local ", number(3), [](const Place& place) { return Value{place.cod_local}; });
    prompt.column(" Nombre ", text(25), [](const Place& place) { return Value{place.sucunom}; });
    prompt.column(" Sector ", number(3), [](const Place& place) { return Value{place.cod_sector}; });
    prompt.column(" Nombre ", text(20), [](const Place& place) { return Value{place.des_sector}; });
    prompt.column(" Sección ", number(3), [](const Place& place) { return Value{place.cod_seccio}; });
    prompt.column(" Nombre ", text(20), [](const Place& place) { return Value{place.des_seccio}; });
    // Without a choice the caller's three codes stay as they were; otherwise all three change
    // together.
    if (const auto chosen = prompt.choose()) {
        premises = chosen->cod_local;
        sector = chosen->cod_sector;
        section = chosen->cod_seccio;
    }
}

}  // namespace qev::suite
