// The folders of one type: the auxiliary cost centres.
#include "platform/screens/list_panel.h"
#include "programs/folders.h"
#include "schema/folders.h"

namespace qev::own {

// Browses the folders of the type in the filter. Type and number together identify a folder, so
// the form and the balance receive both.
void wcarpet(Workstation& ws) {
    Folder filter;
    ListPanel<Folder> list{ws,
                           {.id = "WCarpet",
                            .caption = "Trabajar con Carpetas",
                            .help_topic = 40443,
                            .header = Header::login,
                            .banner = "Centro de costo Auxiliar"}};
    list.field(filter.carptipo, "Tipo =", &Folder::carptipo).capitals().prompt_from_zero(wselctip);
    list.field(filter.carpnro, "Nro >=", &Folder::carpnro).same_line();
    list.field(filter.carpdes1, "Desc ::", &Folder::carpdes1).capitals().same_line();
    // The range stays within one type: with type C and number 100 it starts at C 100 and ends with
    // the last folder of C, before any of D. The description then narrows it.
    list.rows([&] {
        return ws.db.walk(folder)
            .from(filter.carptipo, filter.carpnro)
            .through(filter.carptipo)
            .where(&Folder::carpdes1, Is::containing, filter.carpdes1);
    });
    list.opens_empty();
    list.option_column(" Op ");
    list.column(&Folder::carptipo, " Tipo ").capitals().help(0);
    list.column(&Folder::carpnro, " Número ").help(0);
    list.column(&Folder::carpdes1, " Descripción de Carpeta ").capitals();

    const auto edit = [&] { tcarpcon(ws, list.current().carptipo, list.current().carpnro); };
    // The command can be given when there is no row to act on, which a blank type reveals; the
    // requirement then stops it before the form opens. Option 1 is typed on a row and goes
    // straight to `edit`.
    const auto edit_selected = [&] {
        require(!is_blank(list.current().carptipo), "Debe Seleccionar Auxiliar");
        edit();
    };
    list.option('1', edit);
    list.unknown_option_says("Opción Desconocida");
    list.after_options(Reload::keeping_row);

    list.on(command::add, [&] { tcarpcon(ws, "", 0); }).tooltip("Ingresar Datos ->F6").then(Reload::keeping_row);
    list.action(command::remove).tooltip("Eliminar Información").disabled();
    list.on(command::edit, edit_selected).tooltip("1=Modifica el Item Seleccionado").then(Reload::keeping_row);
    list.action(command::view).disabled();
    // Runs the list's prompt; the type is the one field that is given a prompt here.
    list.on(command::choose, [&] { list.run_prompt(); }).key("");
    list.on(command::print, [&] { wbalcarp(ws, list.current().carptipo, list.current().carpnro); })
        .picture("reporte.bmp")
        .tooltip("Balance de Carpeta");
    list.run();
}

}  // namespace qev::own
