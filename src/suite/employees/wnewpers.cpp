// Hires one of the applicants: the employee form opens on a new employee who carries what the applicant gave.
#include "platform/screens/list_panel.h"
#include "schema/employees.h"
#include "suite/employees/employee_form.h"

namespace qev::suite {

void wnewpers(Workstation& ws, int /*applicant*/) {
    PromptPanel<Pacont> prompt{
        ws, {.id = "WNewPers", .caption = "Ingreso de Personal desde Aspirantes", .help_topic = 40181}};
    prompt.rows([&] { return ws.db.walk(pacont).after(0); });
    prompt.column(&Pacont::pacnrci, " Cédula ").mask("9,999,999");
    prompt.column(" Nombre ", text(65), [](const Pacont& applicant) {
        return display_name(applicant.pacpape, applicant.pacseap, applicant.pacpnom, applicant.pacsnom);
    });
    // Without a choice the form opens blank, or no one else could be hired while any applicant is on file.
    std::optional<Pacont> chosen = prompt.choose();
    if (chosen && chosen->pacnrci == 0) chosen.reset();
    if (chosen) require_card_free(ws, chosen->pacnrci);
    edit_employee(ws, 0, "INS", chosen);
}

}  // namespace qev::suite
