// The list of premises, each under the name of its branch, which leads to their form and their sectors.
#include "platform/screens/list_panel.h"
#include "programs/premises.h"
#include "programs/work_catalogs.h"
#include "schema/company.h"
#include "schema/premises.h"

namespace qev::own {
namespace {

// A row put together from two tables: the code comes from `locale` and the name from `sucu`. As it
// is no table's own record, the panel is given its rows and columns by function.
struct PremisesRow {
    int cod_local{};
    Text des_local{};
};

// Every premises from `lowest` on, with its branch's name; blank when the branch is gone.
std::vector<PremisesRow> premises_from(Database& db, int lowest) {
    std::vector<PremisesRow> rows;
    // A branch is matched by having the same number as the premises. The left join keeps premises
    // that have no such branch. With `lowest` at 5 and premises 3, 5 and 8, the rows are 5 and 8,
    // in that order.
    db.select(
        "SELECT l.cod_local, s.sucunom FROM locale l LEFT JOIN sucu s ON s.sucucod = l.cod_local "
        "WHERE l.cod_local >= ? ORDER BY l.cod_local",
        {lowest}, [&](const SqlRow& row) {
            rows.push_back({row.integer(0), row.text(1)});
        });
    return rows;
}

}  // namespace

void wtraloca(Workstation& ws) {
    ListPanel<PremisesRow> panel{ws,
                                 {.id = "WTraloca",
                                  .caption = "Trabajar con Locales",
                                  .help_topic = 40176,
                                  .header = Header::login,
                                  .qev_as_a_word = true}};
    // At 0 the list opens with every premises whose code is not negative. Both filters are held by
    // reference in the functions below, so each reading uses what the user has typed by then.
    int lowest = 0;
    Text name;
    panel.field(lowest, "Local  >=", &Locale::cod_local).mask("999");
    panel.field(name, "Nombre ::", text(20)).capitals().same_line();
    // The two filters work at different places: the code limits the query itself, while the name
    // is tested on the rows that it returned.
    panel.rows([&] { return premises_from(ws.db, lowest); });
    panel.only([&](const PremisesRow& row) { return contains(row.des_local, name); });

    panel.option_column(" Opción ");
    // The column takes its type from the table's field, since `PremisesRow` carries only plain
    // values. The same is done for the name, from the branch's field.
    panel.column(" Local ", type_of(&Locale::cod_local), [](const PremisesRow& row) { return row.cod_local; })
        .mask("999")
        .help(50242);
    panel.column(" Nombre ", type_of(&Sucu::sucunom), [](const PremisesRow& row) { return row.des_local; })
        .capitals()
        .help(50246);

    // Each action serves both its option number and its button, and reads the current row when it
    // runs.
    const auto edit = [&] { tlocale(ws, panel.current().cod_local); };
    const auto show_sectors = [&] { wtrasect(ws, panel.current().cod_local); };
    panel.option('1', edit);
    panel.option('2', show_sectors);
    panel.unknown_option_says("Verificar Opción");

    // Code 0 opens the form without existing premises. The form and the sectors are followed by a
    // reload from the top; printing is not.
    panel.on(command::add, [&] { tlocale(ws, 0); }).tooltip("Ingresar Datos").then(Reload::from_top);
    panel.on(command::edit, edit).tooltip("Modifica el Item Seleccionado").then(Reload::from_top);
    panel.on(command::view, show_sectors).picture("sectores.bmp").then(Reload::from_top);
    panel.on(command::print, [&] { wsueimp(ws, panel.current().cod_local, panel.current().cod_local, 0, 0); })
        .tooltip("Emite Reportes");
    panel.run();
}

}  // namespace qev::own
