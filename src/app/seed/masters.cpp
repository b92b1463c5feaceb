// The first rows of the master data.
#include "app/seed/seed.h"
#include "platform/tables/database.h"
#include "schema/company.h"
#include "schema/currencies.h"
#include "schema/geography.h"
#include "schema/premises.h"

namespace qev {
namespace {

constexpr int head_office = 1, salto_branch = 2;
// Positions in the lists of sample_geography, where Montevideo is first and Salto fifteenth among
// both departments and localities. One constant therefore serves for both.
constexpr int uruguay = 1, montevideo = 1, salto = 15;
constexpr int euro_currency = 3;

// Leaves alone whatever was typed before the sample was loaded.
template <class Row>
void add_missing(Database& db, const Table<Row>& table, const std::vector<Row>& rows) {
    for (const Row& row : rows) db.insert_if_missing(table, row);
}

// Numbered from 1, with the same code at the ministry.
template <class Row>
void add_places(Database& db, const Table<Row>& table, std::initializer_list<const char*> names) {
    // A code is the position in the list, so new names belong at the end: one put in the middle
    // would renumber those after it, and the constants above would point to other places.
    int code = 0;
    for (const char* name : names) {
        ++code;
        db.insert_if_missing(table, {code, name, code});
    }
}

void sample_geography(Database& db) {
    add_places(db, paises,
               {"URUGUAY", "ARGENTINA", "BRASIL", "PARAGUAY", "CHILE", "ESPAÑA", "ESTADOS UNIDOS", "CHINA"});
    add_places(db, depart,
               {"MONTEVIDEO", "ARTIGAS", "CANELONES", "CERRO LARGO", "COLONIA", "DURAZNO", "FLORES", "FLORIDA",
                "LAVALLEJA", "MALDONADO", "PAYSANDÚ", "RÍO NEGRO", "RIVERA", "ROCHA", "SALTO", "SAN JOSÉ", "SORIANO",
                "TACUAREMBÓ", "TREINTA Y TRES"});
    add_places(db, locali,
               {"MONTEVIDEO",        "ARTIGAS",     "LAS PIEDRAS", "MELO",           "COLONIA DEL SACRAMENTO",
                "DURAZNO",           "TRINIDAD",    "FLORIDA",     "MINAS",          "MALDONADO",
                "PAYSANDÚ",          "FRAY BENTOS", "RIVERA",      "ROCHA",          "SALTO",
                "SAN JOSÉ DE MAYO",  "MERCEDES",    "TACUAREMBÓ",  "TREINTA Y TRES", "PANDO",
                "CIUDAD DE LA COSTA"});
}

// Needs seed_masters to have run, because head office is completed here and not created.
void sample_company(Database& db) {
    db.insert_if_missing(empres, {.cod_empres = company_key,
                                  .des_empres = "Distribuidora del Plata S.A.",
                                  .dir_empres = "AV. GENERAL FLORES",
                                  .nrokm_empr = "2845",
                                  .pisoapto_e = "4",
                                  .cod_pais = uruguay,
                                  .cod_dep = montevideo,
                                  .cod_loc = montevideo,
                                  .tel_empres = "2203 4510",
                                  .fax_empres = "2203 4519",
                                  .ruc_empres = "219999990012",
                                  .bps_empres = "1234567",
                                  .bpsfeci = date_from_ymd(1994, 3, 1),
                                  .email_empr = "administracion@delplata.example"});
    // The row already exists with just its name, so insert_if_missing would leave it without an
    // address. It is read, copied and updated from the old state to the new, which replaces any
    // address and telephone typed before.
    const Sucu seeded = db.find_or_blank(sucu, head_office);
    Sucu located = seeded;
    located.sucudir = "AV. GENERAL FLORES 2845";
    located.sucutel = "2203 4510";
    db.update(sucu, seeded, located);
    db.insert_if_missing(sucu, {salto_branch, "SALTO", "URUGUAY 1120", "4733 2870"});
    add_missing(
        db, natjur,
        {{1, "UNIPERSONAL"}, {2, "SOCIEDAD DE HECHO"}, {3, "S.R.L."}, {4, "SOCIEDAD ANÓNIMA"}, {5, "COOPERATIVA"}});
}

// Premises take their department and locality from the geography. They open on the days when
// employees 1 and 5, who are in charge of them, were hired.
void sample_premises(Database& db) {
    add_missing(db, locale,
                {{.cod_local = head_office,
                  .cod_dep = montevideo,
                  .codlocloc = montevideo,
                  .enc_local = "MARTÍN PEREIRA",
                  .locacodpo = 11800,
                  .locafini = date_from_ymd(1994, 3, 1),
                  .locaestado = "A"},
                 {.cod_local = salto_branch,
                  .cod_dep = salto,
                  .codlocloc = salto,
                  .enc_local = "LAURA SILVEIRA",
                  .locacodpo = 50000,
                  .locafini = date_from_ymd(2008, 9, 15),
                  .locaestado = "A"}});
    add_missing(db, sector, {{1, "ADMINISTRACIÓN"}, {2, "VENTAS"}, {3, "LOGÍSTICA"}});
    add_missing(
        db, seccio,
        {{1, "CONTADURÍA"}, {2, "TESORERÍA"}, {3, "MOSTRADOR"}, {4, "MAYORISTAS"}, {5, "DEPÓSITO"}, {6, "REPARTO"}});

    // The sections that each sector may have. The sample staff and the places on journal lines
    // keep to these same six pairs.
    const std::vector<Seksec> allowed{{1, 1}, {1, 2}, {2, 3}, {2, 4}, {3, 5}, {3, 6}};
    add_missing(db, seksec, allowed);
    for (const int premises : {head_office, salto_branch}) {
        for (const auto& [sector_code, section_code] : allowed) {
            // Each sector stands twice in the list, so its second turn finds the row there and
            // adds nothing. In empty tables this makes 6 rows here and 12 in sekzls.
            db.insert_if_missing(secloc, {premises, sector_code});
            db.insert_if_missing(sekzls, {premises, sector_code, section_code});
        }
    }
}

// Thousandths that rise to `height` and fall back once in each `period` of days.
int wave(int day, int period, int height) {
    // Starts each period at `height` and reaches its lowest point halfway: with 290 and 1'400, day
    // 0 gives 1'400, day 72 gives 704 and day 145 gives 0. Multiplying before the integer division
    // keeps the precision. The day must not be negative.
    return std::abs(day % period * 2 - period) * height / period;
}

// A slow rise under three waves: the same day of the sample always has the same rate.
Decimal dollar_rate(int day) {
    // Reckoned in thousandths: day 0 is 39'200 + 1'400 + 380 + 90, or 41.070, and day 1 is 40.976.
    // The factor of 5 makes the shortest wave jump from one day to the next.
    return Decimal::from_units(39'200 + day * 3 + wave(day, 290, 1'400) + wave(day, 47, 380) + wave(day * 5, 13, 90),
                               3);
}

void sample_currencies(Database& db, Date today) {
    db.insert_if_missing(moneda, {euro_currency, "EUR", "EUROS", "C", 0.01_d, 0.05_d, 0.01_d});
    for (const int value : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000})
        db.insert_if_missing(cammon, {national_currency, value});
    for (const int value : {1, 5, 10, 20, 50, 100}) db.insert_if_missing(cammon, {dollar_currency, value});

    // Begins some days before the journal's first date, 1 January of last year, so that a rate
    // from a weekday stands behind it even when that day falls on a weekend.
    const Date first = date_from_ymd(today.year() - 2, 12, 26);
    for (Date day = first; day <= today; day = day + 1) {
        // Sunday is 1 and Saturday is 7. Weekends get no rate of their own, though the journal
        // also works on those days.
        const bool weekend = day.weekday() == 1 || day.weekday() == 7;
        // Days are counted from `first`, so the rate of a calendar date depends on the year in
        // which the sample is loaded.
        if (!weekend) db.insert_if_missing(cotiza, {dollar_currency, day, dollar_rate(day - first)});
    }
}

}  // namespace

// The rows needed with or without the sample. Existing ones are left alone, so it can run on every
// start.
void seed_masters(Workstation& ws) {
    ws.db.insert_if_missing(sucu, {head_office, "CASA CENTRAL"});
    ws.db.insert_if_missing(moneda, {national_currency, "$", "PESOS", "C", 0.01_d, 1, 1});
    ws.db.insert_if_missing(moneda, {dollar_currency, "U$S", "DOLARES", "C", 0.01_d, 0.05_d, 0.01_d});
}

// Geography goes first, as the company and the premises refer to its codes. The rates must be
// there before the sample journal asks for them.
void sample_masters(Workstation& ws) {
    sample_geography(ws.db);
    sample_company(ws.db);
    sample_premises(ws.db);
    sample_currencies(ws.db, ws.today());
}

}  // namespace qev
