/*
 * Declares the period and works fields on a panel, and returns the values they fill.
 */
#include "payroll/returns/construction_fields.h"

#include "programs/returns.h"
#include "schema/insurers.h"

namespace qev {

WorksScope& ask_period_and_works(ParameterPanel& panel) {
    WorksScope& scope = panel.variable<WorksScope>();
    // On 15 March this gives the last day of February, and so a period covering all of February;
    // in January it falls in the previous year.
    const Date last_month_end = start_of_month(panel.workstation().today()) - 1;
    scope.from = start_of_month(last_month_end);
    scope.to = end_of_month(scope.from);
    panel.period(scope.from, scope.to);
    panel.range(scope.from_work, scope.to_work, "Obra", &Obras::obrcod, wselobr);
    panel.check_order(scope.from, scope.to, "Verificar Período");
    panel.check_order(scope.from_work, scope.to_work, "Verificar Rango de Obras");
    return scope;
}

}  // namespace qev
