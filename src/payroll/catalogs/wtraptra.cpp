// The list of the labour ministry's work sheets, which leads to their form, their staff and their issue.
#include "platform/screens/list_panel.h"
#include "programs/work_catalogs.h"
#include "schema/work_catalogs.h"

namespace qev::own {
namespace {

// A command of this list alone, which does the same as option 2.
constexpr Command staff{.name = "Personal", .picture = "Personal.bmp", .rank = 41};

}  // namespace

void wtraptra(Workstation& ws) {
    ListPanel<Platra> panel{ws,
                            {.id = "WTraPTra",
                             .caption = "Trabajar con Planillas Trabajo",
                             .help_topic = 40184,
                             .header = Header::login,
                             .qev_as_a_word = true}};
    // Gives its own captions for the two filters, where the lists of positions and schedules leave
    // them to the panel.
    panel.filter_by_code_and_name(platra, &Platra::codpltra, &Platra::despltra, "Código  >=", "Detalle   : :");
    panel.option_column();
    panel.column(&Platra::codpltra, " Código ").mask("999");
    panel.column(&Platra::despltra, " Detalle ").capitals();

    // The three actions read the current row at the moment they run, so an option typed in a row
    // and the matching button act alike.
    const auto edit = [&] { tpltra(ws, panel.current().codpltra); };
    const auto show_staff = [&] { wtrapept(ws, panel.current().codpltra); };
    // Hands over the description along with the code, both from the row in the list. The
    // description is therefore the one last read, which matters if the sheet is renamed elsewhere
    // while the list is open.
    const auto issue = [&] { wplatra(ws, panel.current().codpltra, panel.current().despltra); };
    panel.option('1', edit);
    panel.option('2', show_staff);
    panel.option('3', issue);
    panel.unknown_option_says("Verificar Opción");

    // Code 0 opens the form without an existing sheet. The reload afterwards brings in what the
    // form has saved.
    panel.on(command::add, [&] { tpltra(ws, 0); }).tooltip("Ingresar Planilla de Trabajo").then(Reload::from_top);
    panel.on(command::edit, edit).tooltip("1=Editar Planilla de Trabajo").then(Reload::from_top);
    // The reload belongs to the command. Option 2 is set up above with the action alone.
    panel.on(staff, show_staff).tooltip("2=Personal Afectado a Planilla de Trabajo").then(Reload::from_top);
    // The one list that reads its rows again after printing.
    panel.on(command::print, issue)
        .tooltip("3=Emite Planilla de Trabajo")
        .picture("Generar.bmp")
        .then(Reload::from_top);
    // Runs the list until the user leaves it. The actions hold `panel` and `ws` by reference, so
    // it has to run inside this function.
    panel.run();
}

}  // namespace qev::own
