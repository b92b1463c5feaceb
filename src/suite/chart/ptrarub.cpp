// The heading of a posting code; 0 when there is no such code.
#include "platform/core/workstation.h"
#include "platform/tables/database.h"
#include "schema/chart.h"

namespace qev::suite {

void ptrarub(Workstation& ws, Decimal posting_code, int& heading) {
    heading = ws.db.find_or_blank(imputa, posting_code).cod_rubro;
}

}  // namespace qev::suite
