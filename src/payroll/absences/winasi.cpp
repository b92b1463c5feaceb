// The absence codes, from a code on: the door to the form of a code and to their listing.
#include "payroll/absences/kinds.h"
#include "platform/screens/list_panel.h"
#include "programs/absences.h"
#include "schema/absences.h"

namespace qev::own {

void winasi(Workstation& ws) {
    ListPanel<Inasis> panel{
        ws, {.id = "WInasi", .caption = "Trabajar con inasistencias", .help_topic = 40094, .header = Header::login}};
    // One blank row holds both filters; the fields write into it and the row source below reads it
    // by reference.
    Inasis& filter = panel.variable<Inasis>();
    panel.field(filter.codinas, "Código >=", &Inasis::codinas).mask("999");
    panel.field(filter.desinas, "Descripción  ::", &Inasis::desinas).capitals();
    // Runs against what the filters hold at that moment: with 20 and SUM, it walks the codes from
    // 20 on and keeps those whose description contains SUM.
    panel.rows([&] {
        return ws.db.walk(inasis).from(filter.codinas).where(&Inasis::desinas, Is::containing, filter.desinas);
    });

    panel.option_column();
    panel.column(&Inasis::codinas, " Código  ").mask("999").help(50195);
    panel.column(&Inasis::desinas, " Descripción  ").capitals().help(50196);
    // Their wording, so that a letter outside the list shows nothing and the columns sort by what they show.
    panel.column(" Tipo ", text(25), [](const Inasis& code) { return Value{wording_of(absence_kinds, code.inatipo)}; });
    panel.column(" Descuenta de ", text(20),
                 [](const Inasis& code) { return Value{wording_of(discount_kinds, code.desctot)}; });

    // The code goes into a local variable first, so tinasi works on that and not on the panel's
    // own row.
    const Handler edit = [&] {
        int code = panel.current().codinas;
        tinasi(ws, code);
    };
    const Handler view = [&] {
        int code = panel.current().codinas;
        wvercina(ws, code);
    };
    // Puts a check in front of a handler: with a current code of 0 the message is given and the
    // handler is not reached. The handler is captured by value, so the wrapper does not depend on
    // the parameter after this call returns.
    const auto on_a_code = [&](const Handler& handler) {
        return [&panel, handler] {
            require(panel.current().codinas > 0, "Debe seleccionar una inasistencias");
            handler();
        };
    };
    panel.option('1', edit);
    panel.option('2', view);
    // Option 6 is registered with an empty handler, so it opens no program.
    panel.option('6', [] {});
    panel.after_options(Reload::keeping_row);

    panel
        .on(command::add,
            [&] {
                // Adding starts from code 0 and not from the current row, so no code has to be
                // selected first.
                int code = 0;
                tinasi(ws, code);
            })
        .tooltip("Ingresar Código de Inasistencia")
        .then(Reload::keeping_row);
    // The condition is false whatever the row, so removal cannot be started from this list.
    panel.action(command::remove).tooltip("Eliminar Información").enabled_if([] { return false; });
    panel.on(command::edit, on_a_code(edit)).tooltip("Editar Códigos de Inasistencias (2)").then(Reload::keeping_row);
    // Viewing asks for no reload, unlike adding and editing, which read the list again and stay on
    // the row.
    panel.on(command::view, on_a_code(view)).tooltip("Ver Información (2)");
    panel.on(command::choose, [] {}).tooltip("Seleccionar ->F4").enabled_if([] { return false; });
    panel.action(command::confirm).tooltip("Confirmar");
    panel.action(command::exit).tooltip("Vuelve al Diálogo Anterior");
    panel.action(command::reload).tooltip("Refrescar Pantalla");
    panel.on(command::print, [&] { wemitina(ws); }).tooltip("Reporte Inasistencia").picture("Reporte.bmp");
    panel.action(command::help).tooltip("Ayuda sobre este Diálogo");
    panel.without_menu();
    panel.run();
}

}  // namespace qev::own
