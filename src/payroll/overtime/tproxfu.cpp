// One employee's overtime on one date: who authorised it, up to how many hours and why, and its marks. The caller's
// mode holds for the whole run; from a menu it is an insertion.
#include "payroll/overtime/overtime_levels.h"
#include "programs/overtime.h"

namespace qev::own {

void tproxfu(Workstation& ws, int& employee, Date& date, Text& mode) {
    TransactionForm form{
        ws, {.id = "TProxFu", .caption = "Horario Extraordinario", .help_topic = 87, .header = Header::login}};
    const Text in_mode = is_blank(mode) ? Text{"INS"} : mode;
    auto& header = overtime_header(form, employee, date, in_mode == "UPD" || in_mode == "DLT");
    form.called_in(in_mode);
    overtime_marks(form, header);
    form.action(command::select).hidden();
    form.run();
}

}  // namespace qev::own
