// The sample company's staff: a dozen employees, one of whom has left, and the codes of policies, families and studies.
#include "schema/employees.h"

#include "app/seed/seed.h"
#include "platform/tables/database.h"
#include "schema/work_catalogs.h"

namespace qev {
namespace {

// The same numbers as the premises in the master data; employee_of also derives the place of
// residence from them.
constexpr int head_office = 1, salto_branch = 2;
// Keys of the horari rows inserted below, which the staff refer to.
constexpr int office_hours = 1, shop_hours = 2;
constexpr int resigned = 1;
// Keys of the cargos rows, likewise.
constexpr int manager = 1, clerk = 2, salesman = 3, storeman = 4;

// A compact row for the staff table, with surnames before first names; employee_of puts them into
// the fields of Person. The rows are filled by position, and premises, sector, section, schedule
// and position are neighbouring integers, so two of them swapped would still compile.
struct Hired {
    int code;
    const char* first_surname;
    const char* second_surname;
    const char* first_name;
    const char* second_name;
    int card;
    // Kept apart from the card number, as Person keeps it.
    int digit;
    const char* sex;
    Date born;
    Date hired;
    int premises;
    int sector;
    int section;
    int schedule;
    int position;
    // Blank, together with a cause of 0, for whoever is still employed. Both are given for
    // employee 12, and they belong together.
    Date left{};
    int leaving_cause = 0;
};

// Copies by field name, so the differing order of the two types does no harm. Department and
// locality are derived from the premises: 15 for the Salto branch, which is Salto in both lists of
// places, and 1, Montevideo, otherwise. Nationality and civil status are the same for everyone.
Person employee_of(const Hired& hired) {
    return {.cod_per = hired.code,
            .prinom_per = hired.first_name,
            .segnom_per = hired.second_name,
            .priape_per = hired.first_surname,
            .segape_per = hired.second_surname,
            .cedula_per = hired.card,
            .digcedula_ = hired.digit,
            .fecing_per = hired.hired,
            .fecegr_per = hired.left,
            .causaleg = hired.leaving_cause,
            .cod_local = hired.premises,
            .cod_sector = hired.sector,
            .cod_seccio = hired.section,
            .cod_horari = hired.schedule,
            .cod_cargo = hired.position,
            .cod_dep_pe = hired.premises == salto_branch ? 15 : 1,
            .cod_loc = hired.premises == salto_branch ? 15 : 1,
            .fecnac_per = hired.born,
            .naci_per = 1,
            .sexo_per = hired.sex,
            .civil_per = "S"};
}

}  // namespace

// Inserts whatever is missing and leaves existing codes as they are, so it can be run again.
// Schedules and positions go in before the staff who refer to them.
void sample_employees(Workstation& ws) {
    Database& db = ws.db;
    db.insert_if_missing(horari, {office_hours, "ADMINISTRACIÓN: LUNES A VIERNES DE 9 A 18", 8, 40, 30, "S", 22});
    db.insert_if_missing(horari, {shop_hours, "MOSTRADOR: LUNES A SÁBADO DE 8 A 14", 6, 36, 30, "S", 26});
    for (const Cargos& position : std::vector<Cargos>{
             {manager, "GERENTE"}, {clerk, "ADMINISTRATIVO"}, {salesman, "VENDEDOR"}, {storeman, "DEPOSITERO"}})
        db.insert_if_missing(cargos, position);

    const auto on = [](int year, int month, int day) { return date_from_ymd(year, month, day); };
    // Each pair of sector and section must be one of those allowed in the master data, such as 1
    // with 2 or 3 with 5. Nobody starts before the premises open: employees 1 and 5 are hired on
    // the very days when head office and the Salto branch begin.
    const std::vector<Hired> staff{
        {1, "PEREIRA", "SOSA", "MARTÍN", "JOSÉ", 1'834'562, 8, "M", on(1968, 5, 12), on(1994, 3, 1), head_office, 1, 1,
         office_hours, manager},
        {2, "RODRÍGUEZ", "ARIAS", "ANA", "LAURA", 2'456'781, 8, "F", on(1975, 9, 3), on(1998, 2, 16), head_office, 1, 2,
         office_hours, clerk},
        {3, "GONZÁLEZ", "", "MARÍA", "", 3'012'459, 7, "F", on(1982, 1, 27), on(2004, 7, 1), head_office, 2, 3,
         shop_hours, salesman},
        {4, "FERNÁNDEZ", "LÓPEZ", "CARLOS", "ALBERTO", 3'345'118, 9, "M", on(1979, 11, 8), on(2006, 4, 3), head_office,
         2, 4, shop_hours, salesman},
        {5, "SILVEIRA", "MACHADO", "LAURA", "", 3'678'902, 6, "F", on(1985, 6, 19), on(2008, 9, 15), salto_branch, 1, 1,
         office_hours, clerk},
        {6, "MÉNDEZ", "CASTRO", "DIEGO", "MARTÍN", 4'102'337, 4, "M", on(1988, 3, 30), on(2010, 10, 4), head_office, 3,
         5, shop_hours, storeman},
        {7, "SUÁREZ", "VIERA", "LUCÍA", "BEATRIZ", 4'215'660, 7, "F", on(1990, 12, 2), on(2012, 5, 2), salto_branch, 2,
         3, shop_hours, salesman},
        {8, "BENTANCOR", "NÚÑEZ", "PABLO", "", 4'389'004, 2, "M", on(1986, 8, 14), on(2013, 1, 7), head_office, 3, 6,
         shop_hours, storeman},
        {9, "OLIVERA", "DÍAZ", "SOFÍA", "", 4'567'213, 3, "F", on(1993, 4, 23), on(2015, 3, 2), head_office, 2, 4,
         shop_hours, salesman},
        {10, "CABRERA", "PÉREZ", "JUAN", "PABLO", 4'701'889, 4, "M", on(1991, 7, 7), on(2016, 8, 1), salto_branch, 3, 5,
         shop_hours, storeman},
        {11, "ACOSTA", "RAMOS", "VALENTINA", "", 5'023'346, 9, "F", on(1997, 2, 11), on(2019, 11, 18), head_office, 1,
         2, office_hours, clerk},
        // He left, and is listed under his leaving cause alone.
        {12, "MARTÍNEZ", "SILVA", "ANDRÉS", "", 3'901'775, 3, "M", on(1981, 10, 5), on(2002, 6, 3), head_office, 3, 6,
         shop_hours, storeman, on(2021, 12, 31), resigned},
    };
    // An employee whose code is already taken is skipped whole, not merged with what is there.
    for (const Hired& hired : staff) db.insert_if_missing(person, employee_of(hired));

    // The last figure is given in hundredths, so 215 stands for 2.15 and 340 for 3.40.
    for (const Poliza& policy : std::vector<Poliza>{{1, "AT-10457", "C-001", Decimal::from_units(215, 2)},
                                                    {2, "AT-22890", "C-002", Decimal::from_units(340, 2)}})
        db.insert_if_missing(poliza, policy);
    for (const Nucfam& code : std::vector<Nucfam>{
             {1, "CÓNYUGE"}, {2, "HIJO/A"}, {3, "PADRE"}, {4, "MADRE"}, {5, "HERMANO/A"}, {6, "CONCUBINO/A"}})
        db.insert_if_missing(nucfam, code);
    for (const Estudi& code : std::vector<Estudi>{{1, "PRIMARIA"},
                                                  {2, "SECUNDARIA"},
                                                  {3, "BACHILLERATO"},
                                                  {4, "TÉCNICO EN ADMINISTRACIÓN"},
                                                  {5, "UNIVERSITARIO"},
                                                  {6, "CONTADOR PÚBLICO"}})
        db.insert_if_missing(estudi, code);
}

}  // namespace qev
