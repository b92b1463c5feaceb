// The listings of the employees in service: identity cards, by sex, by position and by hire date.
#include <algorithm>

#include "platform/printing/listing.h"
#include "platform/tables/database.h"
#include "schema/employees.h"
#include "schema/work_catalogs.h"

namespace qev::suite {
namespace {

// A former employee has a leaving date and cause; these have neither.
std::vector<Person> in_service(Database& db) {
    return db.walk(person).where(&Person::causaleg, 0).all();
}

void name_columns(Listing<Person>& listing) {
    listing.column("Código", &Person::cod_per);
    listing.column(
        "Nombre", [](const Person& employee) { return display_name(employee); }, text(65));
}

Text sex_of(const Person& employee) {
    return employee.sexo_per == "M" ? "Masculino" : employee.sexo_per == "F" ? "Femenino" : "Sin indicar";
}

// By position, then by hire date.
void by_position(Workstation& ws, const Destination& destination) {
    std::vector<Person> employees = in_service(ws.db);
    std::ranges::stable_sort(employees, {}, [](const Person& employee) {
        return std::pair{employee.cod_cargo, employee.fecing_per};
    });
    Listing<Person> listing{ws, "Personal por Cargos y Fechas de Ingreso", destination};
    listing.group_by("Cargo", [&ws](const Person& employee) {
        return Text::number(employee.cod_cargo) + ' ' + ws.db.find_or_blank(cargos, employee.cod_cargo).des_cargo;
    });
    listing.column("Ingreso", &Person::fecing_per);
    name_columns(listing);
    listing.run(employees);
}

}  // namespace

void pcedper(Workstation& ws, const Text& file, const Text& format, Output output) {
    Listing<Person> listing{ws, "Cédulas y Credenciales", {file, format, output}};
    name_columns(listing);
    listing.column("Cédula", &Person::cedula_per).mask("9,999,999");
    listing.column("Dígito", &Person::digcedula_);
    listing.column("Serie", &Person::creserir);
    listing.column("Credencial", &Person::crenumero);
    listing.run(in_service(ws.db));
}

void ppersexo(Workstation& ws, const Text& file, const Text& format, Output output) {
    std::vector<Person> employees = in_service(ws.db);
    std::ranges::stable_sort(employees, {}, &Person::sexo_per);
    Listing<Person> listing{ws, "Personal por Sexo", {file, format, output}};
    listing.group_by("Sexo", sex_of);
    name_columns(listing);
    listing.column("Nacimiento", &Person::fecnac_per);
    listing.run(employees);
}

void rrpecafi(Workstation& ws, Output output) {
    by_position(ws, output);
}

void pexppcfi(Workstation& ws, const Text& file, const Text& format, Output output) {
    by_position(ws, {file, format, output});
}

void rrpefein(Workstation& ws, Output output) {
    std::vector<Person> employees = in_service(ws.db);
    std::ranges::stable_sort(employees, {}, &Person::fecing_per);
    Listing<Person> listing{ws, "Personal por Fechas de Ingreso", output};
    listing.column("Ingreso", &Person::fecing_per);
    name_columns(listing);
    listing.column("Cargo", &Person::cod_cargo);
    listing.run(employees);
}

}  // namespace qev::suite
