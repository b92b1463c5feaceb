// Chooses one of the sectors of a premises.
#include "masters/premises/premises_prompt.h"
#include "platform/screens/list_panel.h"
#include "programs/premises.h"
#include "schema/premises.h"

namespace qev::own {
namespace {

// A sector that is gone is listed without its name.
std::vector<Sector> sectors_of(Database& db, int premises, int lowest) {
    std::vector<Sector> sectors;
    // The walk is bounded at both ends by the key. With premises 3 and lowest 10, it takes sectors
    // 10 and 12 of premises 3, but neither sector 9 nor any row of premises 4.
    for (const Secloc& row : db.walk(secloc).from(premises, lowest).through(premises))
        sectors.push_back({row.cod_sector, db.find_or_blank(sector, row.cod_sector).des_sector});
    return sectors;
}

}  // namespace

// Shows rows put together from two tables, so the filters act at different points: the code sets
// where the walk starts, and the name is tested on rows already built. Both are read from `filter`
// whenever the rows are asked for.
void wselsl(Workstation& ws, int& premises, int& chosen_sector) {
    Sector filter;
    PromptPanel<Sector> prompt{ws, {.id = "WSelSL", .caption = "Selecciono Sector en Local", .help_topic = 40347}};
    show_premises(prompt, premises, "Local");
    prompt.field(filter.cod_sector, "Sector >=", &Sector::cod_sector);
    prompt.field(filter.des_sector, "Nombre ::", &Sector::des_sector).same_line();
    prompt.rows([&] { return sectors_of(ws.db, premises, filter.cod_sector); });
    prompt.only([&](const Sector& row) { return contains(row.des_sector, filter.des_sector); });
    prompt.column(&Sector::cod_sector, " Sector ");
    prompt.column(&Sector::des_sector, " Detalle ").capitals();
    prompt.on(command::add, [&] { tsectlo(ws, premises, 0); }).tooltip("Ingresar Datos").then(Reload::from_top);
    prompt.choose(&Sector::cod_sector, chosen_sector);
}

}  // namespace qev::own
