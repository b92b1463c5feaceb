/*
 * Gives a field a chain of existence checks: first the employee, then the rows that his staff row
 * points to, in the caller's order. The keys are passed as functions, so they are worked out when
 * a check runs and follow what has been typed by then.
 */
#include "payroll/employees/staff_references.h"

#include "platform/tables/database.h"
#include "schema/company.h"
#include "schema/employees.h"
#include "schema/premises.h"
#include "schema/work_catalogs.h"

namespace qev {

Field& refers_to_staff(Field& field, Database& db, std::function<int()> employee,
                       std::initializer_list<StaffReference> order) {
    // Builds the key function for one column of the staff row. `employee` is copied because the
    // function outlives this call; `db` is held by reference and must outlive the field.
    const auto staffs = [&db, employee](int Person::*column) {
        return [&db, employee, column] { return Values{db.find_or_blank(person, employee()).*column}; };
    };
    // Comes first so that an unknown employee is reported as such. The later checks would only
    // find a blank staff row for him.
    field.refers_to(person, "No existe Funcionario.", [employee] { return Values{employee()}; });
    for (const StaffReference reference : order) {
        switch (reference) {
        case StaffReference::schedule:
            field.refers_to(horari, "No existe Horario Laboral.", staffs(&Person::cod_horari));
            break;
        case StaffReference::branch: field.refers_to(sucu, "No existe Sucursal.", staffs(&Person::cod_local)); break;
        case StaffReference::sector: field.refers_to(sector, "No existe Sector.", staffs(&Person::cod_sector)); break;
        case StaffReference::section: field.refers_to(seccio, "No existe Sección.", staffs(&Person::cod_seccio)); break;
        }
    }
    return field;
}

}  // namespace qev
