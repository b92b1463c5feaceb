// The restrictions of account headings by sector.
#include "accounting/chart/headings.h"
#include "platform/screens/list_panel.h"
#include "programs/chart.h"
#include "schema/premises.h"

namespace qev::own {

// Lists the restriction lines; the form is told which one to open by its line number, `restlin`.
void wtrarest(Workstation& ws) {
    Restri filter;
    ListPanel<Restri> list{ws,
                           {.id = "WTraRest",
                            .caption = "Trabajar con Restricciones",
                            .help_topic = 40413,
                            .header = Header::login,
                            .qev_as_a_word = true}};
    list.field(filter.resttip, "Tipo ::", &Restri::resttip).capitals();
    list.field(filter.cod_rubro, "Rubro >=", &Restri::cod_rubro).mask(heading_mask).same_line();
    list.field(filter.cod_sector, "Sector >=", &Restri::cod_sector).same_line();
    // The filters are three conditions that must hold together, not a starting key: with heading 5
    // and sector 2, a line of heading 9 and sector 1 is dropped.
    list.rows([&] {
        return ws.db.walk(restri)
            .where(&Restri::resttip, Is::containing, filter.resttip)
            .where(&Restri::cod_rubro, Is::at_least, filter.cod_rubro)
            .where(&Restri::cod_sector, Is::at_least, filter.cod_sector);
    });

    // A code without a row in its table gives a blank name, and the restriction stays listed.
    const auto heading_name = [&](const Restri& row) { return ws.db.find_or_blank(rubros, row.cod_rubro).nom_rubro; };
    const auto sector_name = [&](const Restri& row) { return ws.db.find_or_blank(sector, row.cod_sector).des_sector; };
    list.column(&Restri::restlin, " Línea ").help(0);
    list.column(&Restri::resttip, " Tipo ").capitals().help(0);
    list.column(&Restri::cod_rubro, " Rubro ").mask(heading_mask);
    list.column(" Nombre Rubro ", type_of(&Rubros::nom_rubro), heading_name).capitals().help(50008);
    list.column(&Restri::cod_sector, " Sector ");
    list.column(" Descripción ", type_of(&Sector::des_sector), sector_name).capitals().help(50247);
    list.grid().rows_shown(15);

    // Makes an action from a mode and the message for when no line is current. The inner lambda
    // copies both pointers, since the parameters are gone when it runs; the literals they point to
    // last.
    const auto on_current_line = [&](const char* mode, const char* without_line) {
        return [&ws, &list, mode, without_line] {
            require(list.current().restlin != 0, without_line);
            trestric(ws, list.current().restlin, mode);
        };
    };
    const auto edit = on_current_line("UPD", "Debe Seleccionar Línea a Modificar");
    list.on(command::add, [&] { trestric(ws, 0, "INS"); }).tooltip("Ingresar Datos -> F6").then(Reload::keeping_row);
    list.on(command::remove, on_current_line("DLT", "Debe Seleccionar Línea a Eliminar"))
        .tooltip("Eliminar Información")
        .then(Reload::keeping_row);
    // Editing and confirming share one action, so both refuse a missing line.
    list.on(command::edit, edit).then(Reload::keeping_row);
    list.on(command::confirm, edit).tooltip("Modifica el Item Seleccionado").then(Reload::keeping_row);
    list.action(command::print).tooltip("Emite Reportes -> F3");
    list.run();
}

}  // namespace qev::own
