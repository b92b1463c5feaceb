// What the panels of the accounting reports share: default periods, fields and checks.
#pragma once

#include "accounting/reports/report_scope.h"
#include "platform/screens/parameter_panel.h"

namespace qev {

// The first day of the current fiscal year; empty without accounting preferences.
Date fiscal_year_start(Database& db);

// From that day to the end of last month, or of the fiscal year's first month while it lasts; all branches.
ReportScope fiscal_year_so_far(Workstation& ws);

// The line of the branch range, with its prompt. Answers the first field.
Field& ask_branches(ParameterPanel& panel, ReportScope& scope, Text label = "Sucursal");

// Each adds one check, so that a panel keeps its own order of them.
void check_period(ParameterPanel& panel, ReportScope& scope, Text message = "Verificar Período");
void check_month_end(ParameterPanel& panel, const ReportScope& scope, Text message);
void check_branches(ParameterPanel& panel, ReportScope& scope);

}  // namespace qev
