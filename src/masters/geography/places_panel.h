// What the lists of countries, departments and localities have in common.
#pragma once

#include "masters/geography/places.h"
#include "platform/screens/list_panel.h"

namespace qev {

// Sets up the list that the three place tables share, with the table and its columns taken from
// the member pointers in Places. The constructor declares the filter, columns and buttons, and
// run_with then attaches the work and runs the list. A panel that needs more than one option binds
// its own handlers and calls run itself, as wdeparta does.
template <class Row>
class PlacesPanel : public ListPanel<Row> {
public:
    struct Column {
        Text title;
        int help_topic = 0;  // 0: the panel's
    };

    PlacesPanel(Workstation& ws, ScreenOptions options, const Places<Row>& places, Column code, Column name)
        : ListPanel<Row>{ws, std::move(options)} {
        // The base class depends on Row, so its members are found only through `this->`.
        this->filter_by_code_and_name(places.table, places.code, places.name, "Código >=", "Nombre : :");
        this->option_column();
        this->column(places.code, code.title).help(code.help_topic);
        this->column(places.name, name.title).capitals().help(name.help_topic);
        this->column(places.ministry_code, " MTSS ");
        this->action(command::add).tooltip("Ingresar Datos").then(Reload::keeping_row);
        this->action(command::edit).tooltip("1=Modifica el Item Seleccionado").then(Reload::keeping_row);
        this->action(command::print).picture("reportes.bmp").tooltip("Emite Reportes");
    }

    // Runs a list whose only option, "1", edits a row.
    void run_with(Handler add, Handler edit, Handler print) {
        this->on(command::add, std::move(add));
        // Copied here and moved only for the option below, since both need the handler. Moving it
        // here would leave the option with a moved-from one.
        this->on(command::edit, edit);
        this->on(command::print, std::move(print));
        this->option('1', std::move(edit));
        this->unknown_option_says("Opción Desconocida");
        this->after_options(Reload::keeping_row);
        this->run();
    }
};

}  // namespace qev
