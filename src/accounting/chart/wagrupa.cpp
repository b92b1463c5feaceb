// The groupings of accounts.
#include "platform/screens/list_panel.h"
#include "programs/chart.h"
#include "schema/chart.h"

namespace qev::own {

// Lists the groupings and hands the current code to the programs that edit, view or copy it. The
// callbacks refer to the locals `filter` and `list`, which last until `run` returns.
void wagrupa(Workstation& ws) {
    Agrcod filter;
    ListPanel<Agrcod> list{ws,
                           {.id = "WAgrupa",
                            .caption = "Trabajar con Agrupamientos",
                            .help_topic = 40276,
                            .header = Header::login,
                            .qev_as_a_word = true}};
    list.field(filter.agrucod, "Código >=", &Agrcod::agrucod).capitals();
    list.field(filter.agrudes, "Nombre : :", text(35)).capitals().same_line();
    list.rows([&] {
        // Starts at the typed code and keeps the descriptions that contain the typed text: with B
        // and CAJA, a grouping A1 is left out even if it mentions CAJA.
        return ws.db.walk(agrcod).from(filter.agrucod).where(&Agrcod::agrudes, Is::containing, filter.agrudes);
    });
    list.option_column();
    list.column(&Agrcod::agrucod, " Código ");
    list.column(&Agrcod::agrudes, " Descripción de Agrupamiento ");

    // The row is read when the action runs, so the option and the command both act on the row that
    // is current then.
    const auto edit = [&] { tagrupa(ws, list.current().agrucod); };
    const auto view = [&] { wagrrub(ws, list.current().agrucod); };
    list.option('1', edit);
    list.option('2', view);
    list.unknown_option_says("Opción Desconocida");

    list.on(command::add, [&] { tagrupa(ws, ""); }).tooltip("Ingresar Agrupamiento - F6").then(Reload::from_top);
    list.on(command::edit, edit).tooltip("1 = Modifica Agrupamiento");
    list.on(command::view, view).tooltip("2 = Ver Rubro");
    list.on({.name = "Copiar", .picture = "Copiar.bmp", .key = "F7"}, [&] { wnewagru(ws, list.current().agrucod); })
        .tooltip("Copiar Agrupamiento - F7")
        .then(Reload::from_top);
    for (const Command& unused : {command::remove, command::choose, command::print}) list.action(unused).disabled();
    list.run();
}

}  // namespace qev::own
