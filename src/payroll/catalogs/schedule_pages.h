// The pages of the schedules: one for each schedule that has weekdays, with its figures over its days.
#pragma once

#include "platform/core/program.h"
#include "platform/tables/walk.h"
#include "schema/work_catalogs.h"

namespace qev {

// A blank `printer` leaves the choice to the user.
void print_schedules(Workstation& ws, Output output, const Text& printer, const Walk<Horari>& schedules);

}  // namespace qev
