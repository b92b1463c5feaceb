// The menu of personnel reports that the employee console opens, again after each entry until the user leaves it.
#pragma once

#include "platform/printing/launcher.h"
#include "platform/screens/screen.h"

namespace qev {

inline constexpr int personnel_reports_menu = 1520;

// `employee` is the console's current one, for the entries about one employee.
void run_report_menu(Workstation& ws, Launcher& launcher, const LoginContext& context, int employee);

}  // namespace qev
