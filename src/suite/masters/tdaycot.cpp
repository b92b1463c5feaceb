// Enters or changes a currency's rate of one day, today's unless another is given.
#include "suite/masters/rate_form.h"

namespace qev::suite {

void tdaycot(Workstation& ws, int currency, Date day) {
    edit_rate(ws, quoted_currency(ws, currency), day.is_empty() ? ws.today() : day);
}

}  // namespace qev::suite
