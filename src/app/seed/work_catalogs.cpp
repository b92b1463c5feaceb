// The sample's job positions, schedules, work sheets, health insurers and works.
#include "schema/work_catalogs.h"

#include "app/seed/seed.h"
#include "payroll/catalogs/weekdays.h"
#include "platform/tables/database.h"
#include "schema/company.h"
#include "schema/insurers.h"

namespace qev {
namespace {

// The same branch numbers that sample_startup gives its workstations, 1 for CONTADURIA and 2 for
// SALTO1.
constexpr int head_office = 1, salto_branch = 2;
constexpr int montevideo = 1, salto = 15;
constexpr int limited_company = 4;

// A day's two stretches of work. Members left out of the braces stay at their defaults, which is
// how a free day or a free afternoon is written.
struct Shifts {
    Decimal in1, out1, in2, out2;
};

// The week of `schedule`, Monday to Friday alike and Saturday apart; Sunday is free.
void add_schedule(Database& db, const Horari& schedule, const Shifts& weekday, const Shifts& saturday) {
    // Schedule and days are inserted independently, so a schedule that already exists still gets
    // the days it lacks.
    db.insert_if_missing(horari, schedule);
    // Each day is a copy, filled in before it is inserted.
    for (Disem day : week_of(schedule.cod_horari)) {
        // Here 1 is Monday and 6 Saturday, unlike Date::weekday in clock_file, where 1 is Sunday
        // and 7 Saturday. For Sunday the empty Shifts is a temporary that the reference keeps
        // alive until the end of the pass.
        const Shifts& shifts = day.perdia <= 5 ? weekday : day.perdia == 6 ? saturday : Shifts{};
        day.endi1 = shifts.in1;
        day.sadi1 = shifts.out1;
        day.endi2 = shifts.in2;
        day.sadi2 = shifts.out2;
        db.insert_if_missing(disem, day);
    }
}

}  // namespace

// sample_returns later looks these positions up by their codes, 1 to 6, to set their limits; a
// position added here gets none unless it is listed there too.
void sample_work_catalogs(Workstation& ws) {
    Database& db = ws.db;
    for (const Cargos& position : std::vector<Cargos>{{1, "GERENTE"},
                                                      {2, "ADMINISTRATIVO"},
                                                      {3, "CAJERO"},
                                                      {4, "VENDEDOR"},
                                                      {5, "CHOFER"},
                                                      {6, "PEÓN DE DEPÓSITO"}})
        db.insert_if_missing(cargos, position);

    // clock_file treats schedule 1 as the office's, with no Saturday marks, so this number must
    // agree with it. The 8 and 40 follow from the shifts: 9 to 13 and 14 to 18 make 8 hours, five
    // days make 40.
    add_schedule(db, {1, "ADMINISTRACIÓN, LUNES A VIERNES", 8, 40, 30, "S", 21.67_d}, {9, 13, 14, 18}, {});
    // Five days of 8 hours and a Saturday of 4 make the 44.
    add_schedule(db, {2, "COMERCIO, 44 HORAS", 8, 44, 30, "S", 25.5_d}, {8.30_d, 12.30_d, 13.30_d, 17.30_d},
                 {8.30_d, 12.30_d, 0, 0});
    // Six days of 4 hours make the 24; the zeros leave the second stretch unused.
    add_schedule(db, {3, "DEPÓSITO, MEDIO HORARIO", 4, 24, 30, "N", 25.5_d}, {6, 10, 0, 0}, {6, 10, 0, 0});

    // This share is loaded when cargos is empty, whatever the tables from here on hold, so their
    // existing rows are kept.
    db.insert_if_missing(platra, {1, "CASA CENTRAL", company_key, head_office, limited_company});
    db.insert_if_missing(platra, {2, "SUCURSAL SALTO", company_key, salto_branch, limited_company});

    for (const Mutual& insurer : std::vector<Mutual>{{1, "MUTUAL DEL PLATA", "AV. 18 DE JULIO 1520", "2401 7700"},
                                                     {2, "SANATORIO ORIENTAL", "BULEVAR ARTIGAS 880", "2709 3300"},
                                                     {3, "CENTRO MÉDICO SALTO", "URUGUAY 640", "4733 1010"}})
        db.insert_if_missing(mutual, insurer);

    for (const Obras& work : std::vector<Obras>{{101, montevideo, "EDIFICIO RAMBLA SUR", "A"},
                                                {102, salto, "GALPÓN RUTA 3", "A"},
                                                {103, montevideo, "REFORMA CASA CENTRAL", "T"}})
        db.insert_if_missing(obras, work);
}

}  // namespace qev
