/*
 * Shows the menu, runs the program behind the entry picked, and shows the menu again until it
 * gives back 0 or less. Some programs are called directly; for others print() first asks for the
 * output, or print_or_export() asks for a destination that may be a file. Giving no answer to
 * either question runs nothing and leads back to the menu.
 */
#include "payroll/employees/report_menu.h"

#include "programs/absences.h"
#include "programs/employees.h"

namespace qev {
namespace {

using Exported = Program<void(const Text& file, const Text& format, Output output)>;
using Printed = Program<void(Output output)>;

void print(Workstation& ws, const Text& title, const Printed& report) {
    if (const auto output = ask_output(ws, title)) report(ws, *output);
}

// The program gets the file, the format and the output in one call, so it must handle printing and
// exporting by itself.
void print_or_export(Launcher& launcher, Workstation& ws, const Text& title, const Exported& report) {
    if (const auto destination = launcher.ask_destination(title))
        report(ws, destination->file, destination->format, destination->output);
}

// The case numbers have to agree with the entries of the menu `personnel_reports_menu`. Only
// entries 1 and 3 use the employee; the others ignore him.
void run_entry(Workstation& ws, Launcher& launcher, int entry, int employee) {
    switch (entry) {
    case 1: return winffipe(ws, employee);
    case 2: return print_or_export(launcher, ws, "Cédulas y Credenciales", pcedper);
    case 3: return wlegper(ws, employee);
    case 4: return print_or_export(launcher, ws, "Haberes y Descuentos Fijos", rhaydepe);
    case 5: return print(ws, "Haberes y Descuentos Fijos por Cargo", rhydpyc);
    // Two programs share this entry, one to export and one to print, so print_or_export(), which
    // takes a single program, cannot serve it. The exporting one is told `Output::file` outright.
    case 6:
        if (const auto destination = launcher.ask_destination("Por Cargos y Fechas de Ingreso")) {
            if (destination->is_export()) {
                pexppcfi(ws, destination->file, destination->format, Output::file);
            } else {
                rrpecafi(ws, destination->output);
            }
        }
        return;
    case 7: return print(ws, "Por Fechas de Ingreso", rrpefein);
    case 8: return wfunxlss(ws);
    case 9: return wcolecta(ws);
    case 10: return whistfun(ws);
    case 11: return wperls(ws);
    case 12: return wpersesa(ws);
    case 13: return print(ws, "Haberes de los Funcionarios", rrpehab);
    case 14: return print(ws, "Números de Tarjetas del Personal", rpertar);
    case 15: return print(ws, "Sueldos o Jornales Bases del Personal", rperbas);
    case 16: return wlicpen(ws);
    case 17: return wsegvida(ws);
    case 18: return wretju(ws, 1, 999'999, 1, 999);
    case 19: return wrperbaj(ws);
    case 20: return wrpercua(ws);
    case 21: return print_or_export(launcher, ws, "Sexo", ppersexo);
    default: return;  // an entry that this menu does not know
    }
}

}  // namespace

void run_report_menu(Workstation& ws, Launcher& launcher, const LoginContext& context, int employee) {
    // The menu has its own copies, so that it cannot sign the console's audit lines with another user.
    int user = context.user;
    Text user_name = context.user_name;
    // Starts at 99, which is no case of the switch and is above 0. It is declared outside the body
    // of the loop, so the menu is called again with the last entry picked: after entry 4, it
    // reopens with 4.
    for (int entry = 99;;) {
        wrpemenu(ws, personnel_reports_menu, entry, user, user_name);
        // Tested before anything runs, so 0 or a negative entry leaves the menu without calling a
        // program.
        if (entry <= 0) return;
        // An absent program refuses, and the menu comes back all the same.
        attempt(ws.ui, [&] { run_entry(ws, launcher, entry, employee); });
    }
}

}  // namespace qev
