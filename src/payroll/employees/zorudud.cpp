// The console over the employees: from each one, every file of his; hiring, deletion and the personnel reports.
#include "payroll/employees/employee_list.h"
#include "payroll/employees/liquidated.h"
#include "payroll/employees/report_menu.h"
#include "platform/screens/list_panel.h"
#include "programs/employees.h"
#include "programs/startup.h"
#include "schema/applicants.h"
#include "schema/employees.h"

namespace qev::own {
namespace {

constexpr int no_locality = -8;  // with no_position, marks an applicant who does not count
constexpr int no_position = -8;

constexpr Command photograph{.name = "Imagen", .bar = Bar::top, .face = "Imagen"};
constexpr Command personnel_file{.name = "Legajo", .picture = "Legajo.bmp", .rank = 15};
constexpr Command reports{.name = "Reportes", .picture = "reportes.bmp", .key = "F3", .rank = 17};
constexpr Command tasks{.name = "Tareas", .picture = "Tareas.bmp", .rank = 18};
constexpr Command badge{.name = "Solapero", .picture = "solapero.bmp", .rank = 19};
constexpr Command health_insurance{.name = "Seguro Salud", .picture = "Segsal.bmp", .bar = Bar::bottom, .rank = 1};
constexpr Command health_card{.name = "Carnet Salud", .picture = "Carsal.bmp", .bar = Bar::bottom, .rank = 2};
constexpr Command family{.name = "Núcleo Familiar", .picture = "Familia.bmp", .bar = Bar::bottom, .rank = 3};
constexpr Command studies{.name = "Estudios", .picture = "Estudios.bmp", .bar = Bar::bottom, .rank = 4};
constexpr Command former_jobs{.name = "Antecedentes", .picture = "Antecede.bmp", .bar = Bar::bottom, .rank = 5};

// Whether hiring goes through the applicants: it does while one of them counts.
bool has_applicants(Workstation& ws) {
    // The walk starts past key 0 and the two conditions add up, so -8 in either field is enough to
    // pass an applicant over: locality 3 with position -8 does not count. One applicant with
    // neither is enough for hiring to go through them.
    return ws.db.walk(pacont)
        .after(0)
        .where(&Pacont::cod_loc, Is::different, no_locality)
        .where(&Pacont::cod_cargo, Is::different, no_position)
        .any();
}

}  // namespace

void zorudud(Workstation& ws) {
    ListPanel<Person> panel{
        ws, {.id = "ZOrudud", .caption = "Trabajar con Datos Personal", .help_topic = 40181, .header = Header::login}};
    filter_employees(panel, ws.db);
    panel.option_column();
    show_employees(panel);

    // These three read the panel's current row when called, not when the handlers are built, so a
    // handler bound once here serves whichever row is current later.
    const auto code = [&] { return panel.current().cod_per; };
    const auto card = [&] { return panel.current().cedula_per; };
    const auto name = [&] { return display_name(panel.current()); };
    // Turns a program that takes an employee code into a handler. The program is held by reference
    // and must outlive the panel, while code is copied, itself holding only a reference to the
    // panel.
    const auto of_employee = [&](const Program<void(int)>& program) -> Handler {
        return [&ws, &program, code] { program(ws, code()); };
    };
    // The same for programs that know an employee by identity card: they receive the card and the
    // display name instead of the code.
    const auto of_card = [&](const Program<void(int, const Text&)>& program) -> Handler {
        return [&ws, &program, card, name] { program(ws, card(), name()); };
    };
    // Puts a check before a handler: with no current employee, that is code 0, it refuses with the
    // message and work never starts. The work and the refusal are copied because the returned
    // handler outlives this call. The buttons below use it, whereas the row options are bound to
    // the bare handlers.
    const auto with_employee = [&](Handler work, const char* refusal = "Debe seleccionar un funcionario") -> Handler {
        return [&panel, work, refusal] {
            require(panel.current().cod_per != 0, refusal);
            work();
        };
    };
    const Handler view = [&] { wverdper(ws, code(), card()); };

    const Handler hire = [&] {
        // Asked anew at each hiring, so the path can change while the panel is open: with an
        // applicant who counts, wnewpers opens, otherwise the employee form. Both get 0 in place
        // of an existing code.
        if (has_applicants(ws)) {
            wnewpers(ws, 0);
        } else {
            tdatper(ws, 0);
        }
    };
    const Handler remove = [&] {
        // The rows are read again before the code is taken, so the checks that follow work on the
        // list as it now stands and not as it was when last drawn.
        panel.reload(Reload::keeping_row);
        // Taken once and kept, so that the checks, the deletion and the audit text all concern the
        // same employee whatever becomes of the current row.
        const int employee = code();
        require(employee != 0, "Debe selecionar un funcionario");
        // Tested before the question is put, so the user is not asked to confirm a deletion that
        // would then be refused.
        require(!was_liquidated(ws.db, employee), "No se Puede Eliminar un Funcionario que fue Liquidado");
        const Answer answer = ws.ui.show_message_box({.text = "Realmente Desea Eliminar el Funcionario?",
                                                      .title = "Qev Personal",
                                                      .icon = MessageBox::Icon::stop,
                                                      .buttons = {Answer::yes, Answer::no},
                                                      .default_answer = Answer::no});
        // Only an explicit yes goes on. No is also the default button, so pressing Enter by habit
        // deletes nothing.
        if (answer != Answer::yes) return;
        // The deletion and its audit row share one transaction, so that neither is stored without
        // the other. The code is padded to six places: employee 42 is written with four spaces
        // before it.
        ws.db.transaction([&] {
            pdelfunc(ws, employee);
            paudit(ws, panel.context().user, "Elimina Funcionario: " + Text::number(employee).rightJustified(6));
        });
    };
    Launcher launcher{ws};  // its export file is offered again to every entry that exports
    // The launcher is captured by reference and has to be declared outside the handler: one made
    // inside it would start afresh at each opening of the menu. No employee is demanded here, so
    // the code passed may be 0.
    const Handler report_menu = [&] { run_report_menu(ws, launcher, panel.context(), code()); };

    panel.option('1', of_employee(tdatper));
    panel.option('2', view);
    panel.option('3', of_employee(tpsegsa));
    panel.option('4', of_employee(tpercsa));
    panel.option('5', [&] { wretju(ws, code(), code(), 0, 999); });
    panel.option('6', of_card(tnufain));
    panel.option('7', of_card(testcur));
    panel.option('8', of_card(tantlab));
    panel.option('9', of_employee(tpertar));
    panel.option('L', of_employee(tlegper));
    panel.option('S', of_employee(pemisola));
    panel.unknown_option_says("Opción Desconocida");
    panel.after_options(Reload::keeping_row);
    panel.keeping_row_reads_only_to_it();

    panel.action(command::confirm).hidden();
    panel.on(command::add, hire).tooltip("Ingresar de Personal").then(Reload::keeping_row);
    // Not wrapped in with_employee, because remove makes its own check, and must make it after its
    // reload.
    panel.on(command::remove, remove).tooltip("Elimina Información");
    // Reaches the same program as option 1, but through the check, since a button can be pressed
    // with no employee current.
    panel.on(command::edit, with_employee(of_employee(tdatper)))
        .tooltip("Editar Datos de Personal (1)")
        .then(Reload::keeping_row);
    panel.on(command::view, with_employee(view, "Debe selecionar un funcionario")).tooltip("Ver Información (2)");
    panel.on(personnel_file, with_employee(of_employee(tlegper)))
        .tooltip("Legajo del Personal (L)")
        .then(Reload::keeping_row);
    // Exit and reload are standard commands, so their rank is changed in place. Both take 16,
    // between Legajo at 15 and Reportes at 17, and help takes 20, after Solapero at 19. The bottom
    // bar counts separately from 1.
    panel.action(command::exit).tooltip("Vuelve al Dialogo Anterior").command.rank = 16;
    panel.action(command::reload).command.rank = 16;
    panel.on(reports, report_menu).tooltip("Menu de Reportes de Personal ->F3");
    panel.on(tasks, with_employee(of_employee(tpertar))).tooltip("Tareas del Personal (9)").then(Reload::keeping_row);
    panel.on(badge, with_employee(of_employee(pemisola))).tooltip("Emite solapero (S)");
    panel.action(command::help).tooltip("Ayuda sobre este Dialogo").command.rank = 20;
    panel.action(command::choose).hidden();
    panel.on(health_insurance, with_employee(of_employee(tpsegsa)))
        .tooltip("Seguro de Salud del Personal (3)")
        .then(Reload::keeping_row);
    panel.on(health_card, with_employee(of_employee(tpercsa)))
        .tooltip("Carnet de Salud del Personal (4)")
        .then(Reload::keeping_row);
    // Unlike its neighbours on the bottom bar, this one reloads from the top and does not keep the
    // row.
    panel.on(family, with_employee(of_card(tnufain)))
        .tooltip("Núcleo Familiar del Personal (6)")
        .then(Reload::from_top);
    panel.on(studies, with_employee(of_card(testcur)))
        .tooltip("Estudios Cursados del Personal (7)")
        .then(Reload::keeping_row);
    panel.on(former_jobs, with_employee(of_card(tantlab)))
        .tooltip("Antecedentes Laborales del Personal (8)")
        .then(Reload::keeping_row);
    panel.on(photograph, [&] { wfunfoto(ws, "Foto del Funcionario", card()); }).tooltip("Foto del Funcionario");
    panel.run();
}

}  // namespace qev::own
