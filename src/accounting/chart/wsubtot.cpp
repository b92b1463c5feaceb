// The subtotal and title definitions. Adding, editing and deleting are audited, whatever comes of them.
#include "platform/screens/list_panel.h"
#include "programs/chart.h"
#include "programs/startup.h"
#include "schema/chart.h"

namespace qev::own {

// Sends adding, editing and deleting through `audited`; viewing, copying and printing call their
// programs directly.
void wsubtot(Workstation& ws) {
    Subtot filter;
    ListPanel<Subtot> list{ws,
                           {.id = "WSubTot",
                            .caption = "Trabajar con SubTotales",
                            .help_topic = 40318,
                            .header = Header::login,
                            .qev_as_a_word = true}};
    list.field(filter.subtot, "Código >=", &Subtot::subtot).capitals();
    list.field(filter.subtdes, "Nombre : :", text(35)).capitals().same_line();
    // Both filters are read anew at each load: the code sets where the walk starts, and the name
    // drops rows that do not contain it.
    list.rows(
        [&] { return ws.db.walk(subtot).from(filter.subtot).where(&Subtot::subtdes, Is::containing, filter.subtdes); });
    list.option_column();
    list.column(&Subtot::subtot, " SubTot. ");
    list.column(&Subtot::subtdes, " Descripción de SubTotal ");

    // Returns a copy, so the audit line still names the right definition after the program has
    // deleted it.
    const auto code = [&] { return list.current().subtot; };
    // An event that takes a subject ends in a space, as the two are simply joined: `Editar
    // SubTotal ` with `=A1` gives `Editar SubTotal =A1`.
    const auto audited = [&](const Program<void(const Text&)>& program, const Text& subject, const Text& event) {
        // A failure of the program has to end here, or the audit line below would be skipped.
        attempt(ws.ui, [&] { program(ws, subject); });
        paudit(ws, list.context().user, event + subject.trimmed());
    };
    const auto edit = [&] { audited(tsubtot, code(), "Editar SubTotal "); };
    const auto view = [&] { witems(ws, code()); };
    const auto remove = [&] { audited(pdelstot, code(), "Eliminar SubTotal "); };
    list.option('1', edit);
    list.option('2', view);
    list.option('3', remove);
    list.unknown_option_says("Opción Desconocida");

    list.action(command::confirm).tooltip("Procesar columna de acceso rapido (OP)");
    list.on(command::add, [&] { audited(tsubtot, "", "Agregar SubTotal"); })
        .tooltip("Ingresar Datos ->F6")
        .then(Reload::from_top);
    list.on(command::edit, edit).tooltip("Modifica el Item Seleccionado (1)");
    list.on(command::view, view).tooltip("Ver Información (2)");
    list.on(command::remove, remove).then(Reload::from_top);
    list.on({.name = "Copiar", .picture = "Copiar.bmp", .key = "F7"}, [&] { wnewstot(ws, code()); })
        .then(Reload::from_top);
    // Passes the code typed in the filter as both arguments, not the code of the current row.
    list.on(command::print, [&] { wtitulos(ws, filter.subtot, filter.subtot); }).tooltip("Emite Reportes");
    list.run();
}

}  // namespace qev::own
