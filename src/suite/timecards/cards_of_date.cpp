// The time cards of one date, with the employee's name: the way into the time-card form.
#include "platform/screens/list_panel.h"
#include "programs/timecards.h"
#include "schema/employees.h"
#include "schema/timecards.h"
#include "schema/work_catalogs.h"

namespace qev::suite {
namespace {

// Lists the cards of one day and opens teysxfu on the current card to change or delete it, or on a
// blank one to add. Typed options and commands share the same handlers, and the list is reloaded
// afterwards with its row kept. Both public entries run this code and differ only in the panel id.
void cards_of(Workstation& ws, Date& date, const char* id) {
    ListPanel<Pfeces> panel{
        ws,
        {.id = id, .caption = "Tarjetas del " + date_to_long_text(date), .help_topic = 40087, .header = Header::login}};
    // The filter is an exact match on the day, and the walk is built anew at each call, so a
    // reload shows what teysxfu stored.
    panel.rows([&ws, &date] { return ws.db.walk(pfeces).where(&Pfeces::feceos, date); });
    panel.option_column();
    panel.column(&Pfeces::cod_per, " Funcionario ");
    panel.column(" Nombre ", text(50),
                 [&ws](const Pfeces& card) { return Value{display_name(ws.db.find_or_blank(person, card.cod_per))}; });
    panel.column(&Pfeces::hiscodhor, " Horario ");
    panel.column(" Descripción ", type_of(&Horari::deshorario),
                 [&ws](const Pfeces& card) { return Value{ws.db.find_or_blank(horari, card.hiscodhor).deshorario}; });

    const auto open = [&](const char* mode) -> Handler {
        // The mode is copied because open has returned by the time the handler runs; the
        // references hold because run ends before cards_of does.
        return [&ws, &panel, &date, mode] {
            // Local copies go to teysxfu, so nothing it does to its arguments can move the list to
            // another date.
            int employee = panel.current().cod_per;
            Date day = date;
            Text in_mode = mode;
            teysxfu(ws, employee, day, in_mode);
        };
    };
    panel.option('1', open("UPD"));
    panel.option('9', open("DLT"));
    panel.unknown_option_says("Verificar Opción");
    panel.after_options(Reload::keeping_row);
    panel
        .on(command::add,
            [&] {
                // Employee 0 means none is chosen yet; only the day is filled in from the list.
                int employee = 0;
                Date day = date;
                Text mode = "INS";
                teysxfu(ws, employee, day, mode);
            })
        .tooltip("Ingresar Tarjeta")
        .then(Reload::keeping_row);
    panel.on(command::edit, open("UPD")).tooltip("1 = Modificar Tarjeta").then(Reload::keeping_row);
    panel.on(command::remove, open("DLT")).tooltip("9 = Eliminar Tarjeta").then(Reload::keeping_row);
    panel.action(command::exit).tooltip("Vuelve al Dialogo Anterior");
    panel.run();
}

}  // namespace

void teysxfe(Workstation& ws, Date& date) {
    cards_of(ws, date, "TEySxFe");
}

void tkeysxfe(Workstation& ws, Date& date) {
    cards_of(ws, date, "TKEySxFe");
}

}  // namespace qev::suite
