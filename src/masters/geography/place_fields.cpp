/*
 * Turns a plain code field into one with a prompt, a check against its table and a name at its
 * side. The three public functions pick the Places record that tells with_name where to look, and
 * return the same field so that the caller can add rules of its own.
 */
#include "masters/geography/place_fields.h"

#include "masters/geography/places.h"
#include "platform/tables/database.h"
#include "programs/geography.h"

namespace qev {
namespace {

// The name is read through the field at each call, long after this function has returned. So the
// form, the field and the Places record must all outlive the screen's use of them.
template <class Row>
Field& with_name(Screen& form, Field& code, const Places<Row>& places) {
    const auto name = [&] { return form.workstation().db.find_or_blank(places.table, code.value()).*places.name; };
    form.display({}, type_of(places.name), name).capitals().same_line();
    return code;
}

}  // namespace

Field& as_country(Screen& form, Field& code) {
    return with_name(form, code, countries).prompt(wselpais).refers_to(paises, "No existe Pais.");
}

Field& as_department(Screen& form, Field& code) {
    return with_name(form, code, departments)
        .prompt(wseldpto)
        .refers_to(depart, "No existe Departamento.")
        .at_least(0, "Campo Departamento fuera del rango");
}

Field& as_locality(Screen& form, Field& code) {
    return with_name(form, code, localities).prompt(wselloc).refers_to(locali, "No existe Localidad.");
}

}  // namespace qev
