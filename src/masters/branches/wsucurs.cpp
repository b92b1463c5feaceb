// The list of branches.
#include "platform/printing/launcher.h"
#include "platform/screens/list_panel.h"
#include "programs/company.h"
#include "programs/site.h"
#include "schema/company.h"

namespace qev::own {

void wsucurs(Workstation& ws) {
    ListPanel<Sucu> panel{ws,
                          {.id = "WSucurs",
                           .caption = "Trabajar con Sucursales",
                           .help_topic = 40055,
                           .header = Header::login,
                           .qev_as_a_word = true}};
    // Starts at 0, so that branch lines stay refused unless pifsist sets it to 1.
    int has_accounting = 0;
    pifsist(ws, "CYF", has_accounting);

    panel.filter_by_code_and_name(sucu, &Sucu::sucucod, &Sucu::sucunom, "Código >=", "Nombre : :");
    panel.option_column();
    panel.column(&Sucu::sucucod, " Código ");
    panel.column(&Sucu::sucunom, " Nombre Sucursal ").capitals().help(40055);

    // Builds a handler for one mode. The mode is captured by copy because the parameter is gone
    // when the handler runs, while the row's code is read only then, so it is that of the row
    // current at that moment.
    const auto maintain = [&](const char* mode) -> Handler {
        return [&, mode] {
            tsucurs(ws, panel.current().sucucod, mode);
            panel.reload(Reload::keeping_row);
        };
    };
    // The accounting check sits inside the handler, so the option is still offered without that
    // module and answers with the refusal given here.
    const auto show_lines = [&](const char* refusal) -> Handler {
        return [&, refusal] {
            require(has_accounting == 1, refusal);
            wpasuc(ws, panel.current().sucucod);
        };
    };
    // Wraps a handler with a check that a row with a real code is current; a code of 0 stops it
    // before the work starts. This check comes first, so with no branch and no accounting the user
    // is told about the branch.
    const auto with_branch = [&](Handler work) -> Handler {
        return [&, work] {
            require(panel.current().sucucod > 0, "Debe indicar una sucursal");
            work();
        };
    };
    panel.option('1', maintain("UPD"));
    panel.option('2', show_lines("Opción Invalida no tiene Modulo Contabildad"));
    panel.option('6', maintain("DLT"));
    // maintain already reloads the list itself, keeping the row, so no further reload is asked for
    // here.
    panel.after_options(Reload::no);

    panel.action(command::confirm).tooltip("Procesar columna de acceso rapido (OP)");
    panel.on(command::add, [&] { tsucurs(ws, 0, "INS"); }).tooltip("Ingresar Datos ->F6").then(Reload::keeping_row);
    panel.on(command::remove, with_branch(maintain("DLT"))).tooltip("Eliminar Información (6)");
    panel.on(command::edit, with_branch(maintain("UPD"))).tooltip("Modifica el Item Seleccionado (1)");
    panel.on(command::view, with_branch(show_lines("Opción Invalida: No tiene Modulo Contabildad")))
        .tooltip("Ver Renglones de asientos (2)");
    panel.action(command::choose).tooltip("Seleccionar ->F4").disabled();
    panel.action(command::print).tooltip("Emite Reportes ->F3");
    panel.on(command::print, [&] {
        // An empty answer from ask_output means that no report is run.
        if (const auto output = ask_output(ws, "Sucursales")) rsucurs(ws, *output);
    });
    panel.run();
}

}  // namespace qev::own
