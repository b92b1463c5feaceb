// The listings of the employees in service: identity cards, by sex, by position and by hire date.
#include <map>

#include "platform/printing/listing.h"
#include "platform/tables/database.h"
#include "schema/employees.h"
#include "schema/work_catalogs.h"

namespace qev::suite {
namespace {

// The employees in service in the order of `order_by`, with the columns that the listings print, handed to `listing`
// as they are read, so that Esc is heard at every row. A former employee has a leaving date and cause; these have
// neither.
void list_in_service(Database& db, const Text& order_by, Listing<Person>& listing) {
    const QByteArray sql = ("SELECT cod_per, priape_per, segape_per, prinom_per, segnom_per, cedula_per, digcedula_, "
                            "creserir, crenumero, sexo_per, fecnac_per, fecing_per, cod_cargo FROM person "
                            "WHERE causaleg = 0 ORDER BY " +
                            order_by)
                               .toUtf8();
    db.select_while(sql.constData(), {}, [&](const SqlRow& row) {
        return listing.add({.cod_per = row.integer(0),
                            .prinom_per = row.text(3),
                            .segnom_per = row.text(4),
                            .priape_per = row.text(1),
                            .segape_per = row.text(2),
                            .cedula_per = row.integer(5),
                            .digcedula_ = row.integer(6),
                            .fecing_per = row.date(11),
                            .cod_cargo = row.integer(12),
                            .fecnac_per = row.date(10),
                            .sexo_per = row.text(9),
                            .creserir = row.text(7),
                            .crenumero = row.integer(8)});
    });
    listing.finish();
}

void name_columns(Listing<Person>& listing) {
    listing.column("Código", &Person::cod_per);
    listing.column(
        "Nombre", [](const Person& employee) { return display_name(employee); }, text(65));
}

Text sex_of(const Person& employee) {
    return employee.sexo_per == "M" ? "Masculino" : employee.sexo_per == "F" ? "Femenino" : "Sin indicar";
}

// By position, then by hire date. The names of the positions are read once.
void by_position(Workstation& ws, const Destination& destination) {
    std::map<int, Text> positions;
    for (const Cargos& position : ws.db.walk(cargos)) positions.emplace(position.cod_cargo, position.des_cargo);
    Listing<Person> listing{ws, "Personal por Cargos y Fechas de Ingreso", destination};
    listing.group_by("Cargo", [positions = std::move(positions)](const Person& employee) {
        const auto position = positions.find(employee.cod_cargo);
        return Text::number(employee.cod_cargo) + ' ' + (position == positions.end() ? Text{} : position->second);
    });
    listing.column("Ingreso", &Person::fecing_per);
    name_columns(listing);
    list_in_service(ws.db, "cod_cargo, fecing_per, cod_per", listing);
}

}  // namespace

void pcedper(Workstation& ws, const Text& file, const Text& format, Output output) {
    Listing<Person> listing{ws, "Cédulas y Credenciales", {file, format, output}};
    name_columns(listing);
    listing.column("Cédula", &Person::cedula_per).mask("9,999,999");
    listing.column("Dígito", &Person::digcedula_);
    listing.column("Serie", &Person::creserir);
    listing.column("Credencial", &Person::crenumero);
    list_in_service(ws.db, "cod_per", listing);
}

void ppersexo(Workstation& ws, const Text& file, const Text& format, Output output) {
    Listing<Person> listing{ws, "Personal por Sexo", {file, format, output}};
    listing.group_by("Sexo", sex_of);
    name_columns(listing);
    listing.column("Nacimiento", &Person::fecnac_per);
    list_in_service(ws.db, "sexo_per, cod_per", listing);
}

void rrpecafi(Workstation& ws, Output output) {
    by_position(ws, output);
}

void pexppcfi(Workstation& ws, const Text& file, const Text& format, Output output) {
    by_position(ws, {file, format, output});
}

void rrpefein(Workstation& ws, Output output) {
    Listing<Person> listing{ws, "Personal por Fechas de Ingreso", output};
    listing.column("Ingreso", &Person::fecing_per);
    name_columns(listing);
    listing.column("Cargo", &Person::cod_cargo);
    list_in_service(ws.db, "fecing_per, cod_per", listing);
}

}  // namespace qev::suite
