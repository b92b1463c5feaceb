// The list of departments.
#include "masters/geography/places_panel.h"
#include "programs/geography.h"

namespace qev::own {

// Lists the departments with codes up to 30 and opens tpdep to insert, update or delete. It has
// two options, so it binds its handlers itself and leaves run_with aside.
void wdeparta(Workstation& ws) {
    constexpr int highest_listed = 30;
    const ScreenOptions options{
        .id = "WDeparta", .caption = "Trabajar con Departamentos", .help_topic = 40010, .header = Header::login};
    PlacesPanel panel{ws, options, departments, {" Código ", 50043}, {" Descripción  "}};
    panel.only([](const Depart& row) { return row.cod_dep <= highest_listed; });

    const auto offer = [&](char option, const Command& button, const char* mode) -> Action& {
        // `mode` is a parameter of `offer` and the handler runs after that call has ended, so it
        // is captured by value. The button's handler copies `open` for the same reason.
        const Handler open = [&, mode] {
            tpdep(ws, panel.current().cod_dep, mode);
            panel.reload(Reload::keeping_row);
        };
        panel.option(option, open);
        return panel.on(button, [&, open] {
            require(panel.current().cod_dep > 0, "Debe Seleccionar un Departamento");
            open();
        });
    };
    offer('1', command::edit, "UPD");
    offer('6', command::remove, "DLT").tooltip("Eliminar Información (6)");
    // `open` has already reloaded the list.
    panel.after_options(Reload::no);
    panel.on(command::add, [&] { tpdep(ws, 0, "INS"); });
    panel.on(command::print, [&] { wrdepart(ws); });
    panel.run();
}

}  // namespace qev::own
