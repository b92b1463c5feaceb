/*
 * Works out the dates a report panel opens with and adds the fields and checks that several panels
 * share. The dates come from the accounting preferences and the workstation's day, and fill a
 * ReportScope that the panel then edits. The helpers work on the caller's scope by reference, so
 * it has to stay alive until the panel has run.
 */
#include "accounting/reports/report_panels.h"

#include "platform/tables/database.h"
#include "programs/company.h"
#include "schema/accounting_preferences.h"
#include "schema/company.h"

namespace qev {

Date fiscal_year_start(Database& db) {
    // The stored date lies one year after the day returned: 1 January 2025 gives 1 January 2024.
    return add_years(db.find_or_blank(conpre, preferences_key).con_inicio, -1);
}

ReportScope fiscal_year_so_far(Workstation& ws) {
    const Date first_day = fiscal_year_start(ws.db);
    const Date last_month_end = start_of_month(ws.today()) - 1;
    // With a year that starts on 1 March, 10 May gives 1 March to 30 April. On 10 March the last
    // month end falls in February, before the first day, so the period becomes 1 to 31 March
    // instead of running backwards. The branches keep their defaults, 1 to 999.
    return {first_day, last_month_end < first_day ? end_of_month(first_day) : last_month_end};
}

Field& ask_branches(ParameterPanel& panel, ReportScope& scope, Text label) {
    return panel.range(scope.from_branch, scope.to_branch, std::move(label), &Sucu::sucucod, wselsucu);
}

void check_period(ParameterPanel& panel, ReportScope& scope, Text message) {
    panel.check_order(scope.from, scope.to, std::move(message));
}

void check_month_end(ParameterPanel& panel, const ReportScope& scope, Text message) {
    // Reads the scope when the check runs, so it judges the date entered and not the one first
    // offered. 30 April passes, 29 April does not.
    panel.check([&scope] { return scope.to == end_of_month(scope.to); }, std::move(message));
}

void check_branches(ParameterPanel& panel, ReportScope& scope) {
    panel.check_order(scope.from_branch, scope.to_branch, "Verificar Rango de Sucursales");
}

}  // namespace qev
