// Chooses a time card of an employee, or of anyone when no employee is given.
#include "platform/screens/list_panel.h"
#include "schema/employees.h"
#include "schema/timecards.h"

namespace qev::suite {

void wseltafu(Workstation& ws, int& employee, Date& date) {
    PromptPanel<Pfeces> prompt{ws, {.id = "WSelTaFu", .caption = "Seleccionar Tarjeta de Funcionario"}};
    prompt.rows([&ws, employee] {
        const auto cards = ws.db.walk(pfeces).from(employee);
        return employee > 0 ? cards.through(employee) : cards;
    });
    prompt.column(&Pfeces::cod_per, " Funcionario ");
    prompt.column(" Nombre ", text(50),
                  [&ws](const Pfeces& card) { return Value{display_name(ws.db.find_or_blank(person, card.cod_per))}; });
    prompt.column(&Pfeces::feceos, " Fecha ").mask("99/99/9999");
    prompt.column(" Día ", text(9), [](const Pfeces& card) { return Value{day_name(card.feceos)}; }).capitals();
    prompt.column(&Pfeces::hiscodhor, " Horario ");
    // An empty list confirmed chooses nothing.
    if (const auto chosen = prompt.choose(); chosen && chosen->cod_per > 0) {
        employee = chosen->cod_per;
        date = chosen->feceos;
    }
}

}  // namespace qev::suite
