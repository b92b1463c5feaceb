// Prints one schedule, as the report of every schedule does.
#include "payroll/catalogs/schedule_pages.h"
#include "platform/tables/database.h"

namespace qev::suite {

void rphorari(Workstation& ws, int schedule, Output output) {
    print_schedules(ws, output, {}, ws.db.walk(horari).matching(schedule));
}

}  // namespace qev::suite
