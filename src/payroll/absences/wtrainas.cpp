// The absences whose span touches a period, from an employee on: the door to the absence form.
#include "platform/screens/list_panel.h"
#include "programs/absences.h"
#include "programs/journal.h"
#include "schema/absences.h"
#include "schema/employees.h"

namespace qev::own {
namespace {

constexpr Command leave{.name = "Licencias", .picture = "licencia.bmp", .key = "F8", .rank = 14};

// Leave can be entered up to 29 days back.
constexpr int leave_days_back = 30;

// Surnames, a comma, then given names: parts A, B, C and D give "A B, C D". Each part is trimmed
// before joining, and the result is cut to 50 characters, the width of the column that shows it.
Text name_of(const Person& who) {
    return (who.priape_per.trimmed() + " " + who.segape_per.trimmed() + ", " + who.prinom_per.trimmed() + " " +
            who.segnom_per.trimmed())
        .left(50);
}

}  // namespace

void wtrainas(Workstation& ws) {
    ListPanel<Faltas> panel{
        ws, {.id = "WTraInas", .caption = "Trabajar con Inasistencias", .help_topic = 40418, .header = Header::login}};
    int& employee = panel.variable<int>();
    // The period opens on the last six days, both ends counted: on the 20th it runs from the 15th
    // to the 20th.
    Date& from = panel.variable<Date>(ws.today() - 5);
    Date& to = panel.variable<Date>(ws.today());
    Date& new_start = panel.variable<Date>();
    panel.field(employee, "Funcionario >=", &Faltas::cod_per).mask("999999");
    panel.field(from, "Período").same_line();
    panel.field(to, "a").same_line();
    // The span touches the period. The engines too keep an empty date below every other.
    panel.rows([&] {
        // Two tests on either date make the overlap. For the period 15 to 16, an absence from 10
        // to 20 is listed, since its end reaches 15 and its start is not after 16; one from 10 to
        // 12 is not, since neither date reaches 15.
        return ws.db.walk(faltas)
            .from(employee)
            .where_any({&Faltas::fecfaltas, &Faltas::hfecfaltas}, Is::at_least, from)
            .where_any({&Faltas::fecfaltas, &Faltas::hfecfaltas}, Is::at_most, to);
    });

    panel.option_column();
    panel.column(&Faltas::cod_per, " Código ").mask("999999").help(50131);
    panel
        .column(" Nombre ", text(50),
                [&](const Faltas& absence) { return Value{name_of(ws.db.find_or_blank(person, absence.cod_per))}; })
        .capitals();
    panel.column(&Faltas::fecfaltas, " Fecha ").help(50194);
    panel.column(&Faltas::hfecfaltas, " Hasta ").help(50921);

    // tfaltas takes both parts of the key by non-const reference, so it gets those of a copied
    // row. It also refuses to change or delete a movement of type SUM, which is why that is not
    // tested here.
    const auto open = [&](const Text& mode) {
        Faltas absence = panel.current();
        tfaltas(ws, absence.cod_per, absence.fecfaltas, mode);
    };
    const Handler view = [&] {
        Faltas absence = panel.current();
        wverinas(ws, absence.cod_per, absence.fecfaltas, "");
    };
    // The handler is captured by value because the options below pass lambdas that become
    // temporary Handler objects; a reference to one would dangle once its statement ended.
    const auto on_a_row = [&](const Handler& handler) {
        return [&panel, handler] {
            require(panel.current().cod_per != 0, "Debe Seleccionar un Registro");
            handler();
        };
    };
    panel.option('1', on_a_row([&] { open("UPD"); }));
    panel.option('2', on_a_row(view));
    panel.option('9', on_a_row([&] { open("DLT"); }));
    panel.unknown_option_says("Opción Desconocida");
    // After typed options the list is read again from the top, while adding, removing and editing
    // by command stay on the row.
    panel.after_options(Reload::from_top);
    panel.keeping_row_reads_only_to_it();

    panel.action(command::confirm).tooltip("Modifica el Item Seleccionado = 1");
    panel
        .on(command::add,
            [&] {
                // In INS mode tfaltas does not fix its key from these two arguments, so the
                // employee and the first day are left to be typed.
                int nobody = 0;
                tfaltas(ws, nobody, new_start, "INS");
            })
        .tooltip("Ingresar Datos = F6")
        .then(Reload::keeping_row);
    panel
        .on(command::remove,
            [&] {
                // Tested here and not through on_a_row, because removing, editing and viewing each
                // have a message of their own.
                require(panel.current().cod_per != 0, "Debe Seleccionar Registro a Eliminar");
                open("DLT");
            })
        .tooltip("Eliminar Información = 9")
        .then(Reload::keeping_row);
    panel
        .on(command::edit,
            [&] {
                require(panel.current().cod_per != 0, "Debe Seleccionar Registro a Modificar");
                open("UPD");
            })
        .tooltip("Editar")
        .then(Reload::keeping_row);
    panel
        .on(command::view,
            [&] {
                require(panel.current().cod_per != 0, "Debe Seleccionar Registro a Visualizar");
                view();
            })
        .tooltip("Ver Información = 2");
    panel
        .on(leave,
            [&] {
                // Starts empty, so if wpidefch leaves it that way the check below refuses it and
                // tlicsol is not opened.
                Date chosen;
                wpidefch(ws, ws.today(), "de Ingreso Licencia ", chosen);
                // The comparison is strict: on 31 March the limit is 1 March, so 2 March is
                // accepted and 1 March refused. Later dates have no limit here.
                require(!chosen.is_empty() && chosen > ws.today() - leave_days_back, "La fecha no corresponde");
                tlicsol(ws, "SLI", chosen, 0, "INS");
            })
        .tooltip("Trabajar con licencias = F8");
    panel.action(command::exit).tooltip("Vuelve al Diálogo Anterior");
    panel.action(command::reload).tooltip("Refrescar Pantalla");
    panel
        .on(command::print,
            [&] {
                // The employee of the current row goes to wcualina through a local variable,
                // without a check for 0.
                int shown = panel.current().cod_per;
                wcualina(ws, shown);
            })
        .tooltip("Emite Reportes = F3");
    panel.action(command::help).tooltip("Ayuda sobre este Diálogo");
    panel.without_menu();
    panel.run();
}

}  // namespace qev::own
