// Purges the clock marks, the special schedules, or both, of a period, once the user is sure. The panel closes after
// its one attempt, whatever came of it.
#include "platform/screens/parameter_panel.h"
#include "platform/tables/database.h"
#include "programs/startup.h"
#include "programs/timecards.h"

namespace qev::own {

void welmare(Workstation& ws) {
    ParameterPanel panel{ws, {.id = "WElMaRe", .caption = "Elimina Marcas Reloj y/o H.Exp", .help_topic = 40083}};
    Date from, to;
    Text marks = "N", schedules = "N";
    int user = 0;

    panel.period(from, to);
    panel.check_box(marks, "  Elimina marcas del reloj");
    panel.check_box(schedules, "  Elimina horarios expeciales");
    panel.on_start([&] {
        Text name;
        pgetusua(ws, user, name);
    });
    panel.runs([&] {
        panel.close();
        ws.ui.show_status_message({});
        require(from <= to, "Verificar Rango de Fecha");
        require(marks == "S" || schedules == "S", "Debe seleccionar que desea eliminar");
        const Answer answer = ws.ui.show_message_box({.text = "\rEsta seguro de continuar ?\r",
                                                      .title = "Elimina marcas reloj del período",
                                                      .icon = MessageBox::Icon::exclamation,
                                                      .buttons = {Answer::yes, Answer::no},
                                                      .default_answer = Answer::no});
        if (answer != Answer::yes) return;
        const Text event = "Elimina Marcas " + marks + " y Horarios " + schedules + " del " + date_to_text(from) +
                           " a " + date_to_text(to);
        // The audit row stands only for a deletion that was made.
        ws.db.transaction([&] {
            paudit(ws, user, event);
            pelmare(ws, from, to, marks, schedules);
        });
        ws.ui.show_error_box("Procedimiento Completado");
    });
    panel.action(command::confirm).tooltip("Confirmar");
    panel.action(command::exit).tooltip("Vuelve al Diálogo Anterior");
    panel.action(command::help).tooltip("Ayuda sobre este Diálogo");
    panel.run();
}

}  // namespace qev::own
