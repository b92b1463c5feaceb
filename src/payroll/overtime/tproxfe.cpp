// The overtime of one day: for each employee typed, who authorised it, up to how many hours and why, and its marks.
// The day stays; the mode follows the employee typed, and the moves go among the day's authorisations.
#include "payroll/overtime/overtime_levels.h"
#include "programs/absences.h"
#include "programs/journal.h"

namespace qev::own {

void tproxfe(Workstation& ws, Date& day) {
    // From a menu, the day is asked for.
    if (day.is_empty()) {
        Date chosen;
        wpidefch(ws, ws.today(), "de Horas Extras ", chosen);
        if (chosen.is_empty()) return;
        day = chosen;
    }
    TransactionForm form{
        ws, {.id = "TProxFe", .caption = "Horario Extraordinario", .help_topic = 86, .header = Header::login}};
    auto& header = overtime_header(form, 0, day, true);
    // As by Primero: the first employee with overtime on any day, and his authorisation of this one, or a new one.
    header.opens_on([&ws, &day]() -> Values {
        for (const Profec& first : ws.db.walk(profec)) return {Value{first.cod_per}, Value{day}};
        return {};
    });
    overtime_marks(form, header);
    form.run();
}

}  // namespace qev::own
