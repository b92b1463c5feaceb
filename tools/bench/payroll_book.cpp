/*
 * Fills a trial's database with a made-up payroll and computes the raw clock marks. One seeded
 * generator passes by reference through the catalogs, the staff, the absences and the outside
 * liquidations, so what each step writes depends on the draws before it. The time cards are made
 * by SQL from the staff already stored, which must therefore come first. The raw marks follow from
 * dates and employee codes alone.
 */
#include "payroll_book.h"

#include <random>

#include "app/setup.h"
#include "programs/startup.h"
#include "schema/absences.h"
#include "schema/employees.h"
#include "schema/liquidation.h"
#include "schema/returns.h"
#include "schema/salary_items.h"
#include "schema/users.h"
#include "schema/work_catalogs.h"

namespace qev::bench::payroll_book {
namespace {

constexpr int loads_of = 20'000;  // rows a typed insertion at most
constexpr int salary_items = 300;
constexpr int formulas = 100;
constexpr int census_codes = 200;

// Copies the rows out in slices of at most `loads_of`: 45,000 rows go as 20,000, 20,000 and 5,000.
// An empty vector makes no insertion.
template <class Row>
void insert_in_loads(Database& db, const Table<Row>& table, const std::vector<Row>& rows) {
    for (std::size_t start = 0; start < rows.size(); start += loads_of) {
        const auto from = rows.begin() + static_cast<std::ptrdiff_t>(start);
        db.insert_all(table, std::vector<Row>{from, from + std::min<std::ptrdiff_t>(loads_of, rows.end() - from)});
    }
}

// The C++ standard fixes the sequence of std::mt19937, so a seed gives the same draws everywhere.
// Adding, removing or moving a draw changes whatever is drawn after it.
class Recruiter {
public:
    explicit Recruiter(unsigned seed) : random_{seed} {}

    // From 0 to limit - 1. The limit must be positive: zero would divide by zero, and a negative
    // one would become a huge unsigned number.
    int below(int limit) { return static_cast<int>(random_() % limit); }
    Date day_between(Date first, Date last) { return first + below(last - first + 1); }

    // A braced list is evaluated in written order, so the draws follow the order of the fields,
    // and moving a field that draws changes the staff.
    Person employee(int code) {
        static const char* const surnames[] = {"PEREZ",    "GONZALEZ", "RODRIGUEZ", "FERNANDEZ", "LOPEZ",
                                               "MARTINEZ", "SOSA",     "GARCIA",    "SILVA",     "PEREIRA",
                                               "SUAREZ",   "NUÑEZ",    "CABRERA",   "MÉNDEZ",    "OLIVERA"};
        // Men's names stand at even places and women's at odd ones: a draw of 2 gives LUIS, place
        // 4, or LAURA, place 5. The second name may be any of the twelve.
        static const char* const names[] = {"JUAN",  "MARIA", "CARLOS", "ANA",   "LUIS",  "LAURA",
                                            "PEDRO", "SOFIA", "JOSÉ",   "LUCÍA", "DIEGO", "VALENTINA"};
        const bool woman = below(2) == 0;
        // Codes 25, 50, 75 and so on. The flag sets both the leaving date and causaleg, which the
        // report queries test separately, so the two must keep agreeing.
        const bool former = code % former_every == 0;
        const Date hired = day_between(date_from_ymd(1990, 1, 1), date_from_ymd(2024, 12, 31));
        return {.cod_per = code,
                .prinom_per = names[below(6) * 2 + (woman ? 1 : 0)],
                .segnom_per = below(3) == 0 ? Text{} : Text{names[below(12)]},
                .priape_per = surnames[below(15)],
                .segape_per = surnames[below(15)],
                // Not in the order of the codes, so that an index does the ordering; unique below a million codes.
                .cedula_per = 1'000'000 + (code * 7919) % 1'000'000,
                .digcedula_ = code % 10,
                .perbcsuc = 1 + below(99),
                .perbctct = 1,
                .perbcmat = code,
                .carnet_sal = code,
                .vto_carnet = day_between(date_from_ymd(2026, 1, 1), date_from_ymd(2027, 12, 31)),
                .fecing_per = hired,
                .fecegr_per = former ? date_from_ymd(2025, 6, 30) : Date{},
                .causaleg = former ? 1 : 0,
                .cod_local = 1,
                .cod_sector = 1 + below(3),
                .cod_seccio = 1 + below(3),
                .cod_horari = 1 + below(schedules),
                .cod_cargo = 1 + below(positions),
                .fecnac_per = day_between(date_from_ymd(1955, 1, 1), date_from_ymd(2005, 12, 31)),
                .sexo_per = woman ? "F" : "M",
                .creserir = "ABC",
                .crenumero = 10'000 + code,
                .perclavere = "P" + Text::number(code),
                .perbcma2 = 90'000'000'000 + code,
                .perbcbco = 1,
                .perbcdes = "NOMINA"};
    }

private:
    std::mt19937 random_;
};

void add_catalogs(Trial& trial, Recruiter& recruiter) {
    Database& db = trial.ws.db;
    std::vector<Horari> timetables;
    std::vector<Disem> weekdays;
    static const char* const day_names[] = {"LUNES", "MARTES", "MIERCOLES", "JUEVES", "VIERNES", "SABADO", "DOMINGO"};
    for (int code = 1; code <= schedules + trial.scaled(bare_schedules); ++code) {
        timetables.push_back({.cod_horari = code,
                              .deshorario = "HORARIO " + Text::number(code),
                              .hxd_horari = Decimal{8},
                              .hxshorario = 40,
                              .dtxmes = 22});
        // Codes above 20 get no weekday rows, so disem has 20 × 7 = 140 rows at any scale.
        if (code > schedules) continue;
        for (int day = 1; day <= 7; ++day) {
            // Saturday and Sunday still get a row, with zero times. A worked day is 8.00 to 12.00
            // and 13.00 to 17.00: eight hours, or 40 in five days.
            const bool worked = day <= 5;
            weekdays.push_back({.cod_horari = code,
                                .perdia = day,
                                .desdia = day_names[day - 1],
                                .endi1 = worked ? Decimal::from_units(800, 2) : Decimal{},
                                .sadi1 = worked ? Decimal::from_units(1200, 2) : Decimal{},
                                .endi2 = worked ? Decimal::from_units(1300, 2) : Decimal{},
                                .sadi2 = worked ? Decimal::from_units(1700, 2) : Decimal{}});
        }
    }
    insert_in_loads(db, horari, timetables);
    db.insert_all(disem, weekdays);

    std::vector<Cargos> jobs;
    for (int code = 1; code <= positions; ++code) {
        const int floor = 20'000 + recruiter.below(60'000);
        jobs.push_back({.cod_cargo = code,
                        .des_cargo = "CARGO " + Text::number(code),
                        .deimpo = Decimal{floor},
                        .haimpo = Decimal{floor + 10'000 + recruiter.below(90'000)}});
    }
    db.insert_all(cargos, jobs);

    std::vector<Inasis> codes;
    static const char* const discounts[] = {"N", "S", "C"};
    // Descriptions count down as codes count up: code 1 is INASISTENCIA 60. A listing by
    // description therefore can't just follow the codes.
    for (int code = 1; code <= absence_codes; ++code) {
        codes.push_back({.codinas = code,
                         .desinas = "INASISTENCIA " + Text::number(absence_codes + 1 - code),
                         .inatipo = "F",
                         .desctot = discounts[code % 3],
                         .inaafclice = "N"});
    }
    db.insert_all(inasis, codes);

    std::vector<Forliq> texts;
    for (int code = 1; code <= formulas; ++code)
        texts.push_back({.form_hade = code, .des_form = "FORMULA " + Text::number(code), .dform1 = "SUELDO * 1"});
    db.insert_all(forliq, texts);
    std::vector<Habyde> items;
    // The formula stays within 1 to 100, so it exists: item 99 takes formula 100 and item 100
    // takes formula 1.
    for (int code = 1; code <= salary_items; ++code) {
        items.push_back({.cod_hade = code,
                         .des_hade = "PARTIDA " + Text::number(code),
                         .tmo_hade = code % 4 == 0 ? "DES" : "HAB",
                         .tli_hade = "MEN",
                         .fiovar_had = "F",
                         .form_hade = 1 + code % formulas,
                         .pcal_hade = code,
                         .pem_hade = code % 7});
    }
    db.insert_all(habyde, items);
    std::vector<Esce> census;
    for (int code = 1; code <= census_codes; ++code) census.push_back({code, "CODIGO " + Text::number(code)});
    db.insert_all(esce, census);
}

// Codes run from 1 without a gap; the absences, outside liquidations and clock marks compute
// employee codes on that footing.
void hire_staff(Trial& trial, Recruiter& recruiter) {
    std::vector<Person> staff;
    for (int code = 1; code <= trial.scaled(employees); ++code) staff.push_back(recruiter.employee(code));
    insert_in_loads(trial.ws.db, person, staff);
}

// Set-based, since they are millions: a card for every employee and weekday, with its entry and exit.
void punch_the_year(Trial& trial) {
    const bool sqlite = trial.engine == Engine::sqlite;
    // Both branches give the same weekdays, 261 in 2025. SQLite steps through the dates
    // recursively and numbers Sunday 0 and Saturday 6; PostgreSQL has generate_series, and its
    // isodow numbers them 7 and 6.
    const Text days =
        sqlite ? Text{"CREATE TEMPORARY TABLE days AS WITH RECURSIVE d(day) AS (SELECT %1 UNION ALL SELECT "
                      "date(day, '+1 day') FROM d WHERE day < %2) SELECT day FROM d WHERE strftime('%w', day) NOT IN "
                      "('0', '6');"}
               : Text{"CREATE TEMPORARY TABLE days AS SELECT d::date AS day FROM generate_series(date %1, date %2, "
                      "interval '1 day') d WHERE extract(isodow FROM d) < 6;"};
    // At full scale, 20,000 employees by 261 days make 5,220,000 cards and twice as many marks.
    // Minutes come from the code: employee 55 enters at 7:55 and, as (55 + 7) % 60 is 2, leaves at
    // 17:02. The temporary table needs the whole script in one session.
    trial.plain_sql(
        "BEGIN;\n" + days.arg(Trial::literal(first_day), Trial::literal(last_day)) +
        "\nINSERT INTO pfeces (cod_per, feceos, hiscodhor) SELECT p.cod_per, d.day, p.cod_horari FROM person p, days d "
        "ORDER BY 1, 2;\n"
        "INSERT INTO phores (cod_per, feceos, peos, phoras, pminut, mareccstat, maresucuco, maresituac, marelocal, "
        "maresector, mareseccio) SELECT p.cod_per, d.day, e.peos, e.hours, (p.cod_per + e.shift) % 60, 1, 1, 1, "
        "p.cod_local, p.cod_sector, p.cod_seccio FROM person p, days d, (SELECT 'E' AS peos, 7 AS hours, 0 AS shift "
        "UNION ALL SELECT 'S', 17, 7) e ORDER BY 1, 2, 3;\n"
        "COMMIT;");
}

void record_absences(Trial& trial, Recruiter& recruiter) {
    const Date today = trial.ws.today();
    const Date long_ago = date_from_ymd(2000, 1, 1);
    const int staff = trial.scaled(employees), count = trial.scaled(absences);
    // Ten at full scale. The minimum of 1 avoids dividing by zero below when absences are fewer
    // than employees.
    const int per_employee = std::max(1, count / staff);
    std::vector<Faltas> rows;
    // Leaves out the remainder of the division, so that no row names an employee beyond the staff.
    // Row 13 goes to employee 2, 13 % 10 = 3 steps of twenty days after 1 January 2000: it starts
    // on 1 March and ends by 5 March.
    for (int at = 0; at < std::min(count, staff * per_employee); ++at) {
        // Twenty days apart, so that none of an employee's overlap.
        const Date start = at % recent_absence_every == 0 ? today - 2 : long_ago + at % per_employee * 20;
        rows.push_back({.cod_per = 1 + at / per_employee,
                        .fecfaltas = start,
                        .hfecfaltas = start + recruiter.below(5),
                        .falttipo = "INA",
                        .codinas = 1 + recruiter.below(absence_codes),
                        .faltfctipo = start,
                        .faltdtipo = "D",
                        .faltctipo = Decimal{1}});
    }
    insert_in_loads(trial.ws.db, faltas, rows);
}

void add_outside_liquidations(Trial& trial, Recruiter& recruiter) {
    std::vector<Aghe> lines;
    for (int code = 1; code <= trial.scaled(with_outside_lines); ++code) {
        // The 28th exists in every month, February included.
        for (int month = 1; month <= 12; ++month) {
            lines.push_back({.cod_per = code,
                             .aghefecha = date_from_ymd(2025, month, 28),
                             .aghehoras = Decimal{recruiter.below(40)},
                             .agheaguin = Decimal::from_units(100'000 + recruiter.below(10'000'000), 2),
                             .agheagsa = Decimal::from_units(recruiter.below(1'000'000), 2),
                             .licdige = Decimal{month % 3},
                             .agirp = Decimal::from_units(recruiter.below(250'000), 4),
                             .agimfason = Decimal::from_units(recruiter.below(5'000'000), 2)});
        }
    }
    insert_in_loads(trial.ws.db, aghe, lines);
}

}  // namespace

// Nothing is random here, so the same dates and scale give the same marks again. A first day after
// the last gives none.
std::vector<Reloj> marks_of(const Trial& trial, Date first, Date last) {
    std::vector<Reloj> marks;
    for (Date day = first; day <= last; day = day + 1) {
        // Restarts each day and runs on across employees: employee 2 begins at 14.
        int order = 0;
        for (int employee = 1; employee <= trial.scaled(clocked); ++employee) {
            for (int mark = 0; mark < marks_a_day; ++mark) {
                // The shift of 0 to 12 minutes is less than the step of 47, so an employee's marks
                // stay in order, the latest at 16:36. Hours go before the decimal point and
                // minutes after it: employee 1's second mark, at 468 minutes, becomes 748 units,
                // or 7.48.
                const int minutes = 7 * 60 + mark * 47 + employee % 13;
                marks.push_back({day, mark % 2 == 0 ? "A" : "B",
                                 Decimal::from_units((minutes / 60) * 100 + minutes % 60, 2), employee, 0, ++order});
            }
        }
    }
    return marks;
}

void build(Trial& trial) {
    set_up(trial.ws);
    plogin(trial.ws, supervisor);
    Recruiter recruiter{2603};
    Database& db = trial.ws.db;
    db.transaction([&] { add_catalogs(trial, recruiter); });
    hire_staff(trial, recruiter);
    // Draws nothing, so the steps after it get the same numbers with or without it. Its script has
    // its own BEGIN and COMMIT.
    punch_the_year(trial);
    record_absences(trial, recruiter);
    add_outside_liquidations(trial, recruiter);
    insert_in_loads(db, reloj, marks_of(trial, raw_first_day, raw_last_day));
}

}  // namespace qev::bench::payroll_book
