/*
 * Turns literal tables into the rows of a small company: its chart, its journal and the records
 * that these refer to. entry_of derives the dollars and branches of each journal row, and
 * store_small_books numbers the entries and stores everything in one transaction. The totals that
 * reports are compared with follow from these figures, so a change to an amount, a date or a rate
 * changes them too.
 */
#include "support/small_books.h"

#include "accounting/journal/posting.h"
#include "platform/tables/database.h"
#include "schema/accounting_preferences.h"
#include "schema/chart.h"
#include "schema/company.h"
#include "schema/currencies.h"
#include "schema/premises.h"
#include "support/testing.h"

namespace qev {
namespace {

constexpr Decimal dollar_cash = 102;

// A heading's nine digits hold its place: 110'101'001 stands under 110'101'000, 110'100'000,
// 110'000'000 and 100'000'000. A posting code of zero marks a heading that takes no postings;
// codes are Decimal since 120.50 is one.
struct ChartRow {
    int heading;
    const char* name;
    Decimal posting_code{};
};

constexpr ChartRow chart[]{
    {100'000'000, "ACTIVO"},
    {110'000'000, "ACTIVO CORRIENTE"},
    {110'100'000, "DISPONIBILIDADES"},
    {110'101'000, "CAJA Y BANCOS"},
    {110'101'001, "CAJA PESOS", 101},
    {110'101'002, "CAJA DOLARES", dollar_cash},
    {110'101'003, "BANCO", 103},
    {110'200'000, "CREDITOS"},
    {110'201'000, "DEUDORES"},
    {110'201'001, "DEUDORES PLAZA", 110},
    {110'300'000, "BIENES DE CAMBIO"},
    {110'301'000, "EXISTENCIAS"},
    {110'301'001, "MERCADERIAS", 120.50_d},
    {200'000'000, "PASIVO"},
    {210'000'000, "PASIVO CORRIENTE"},
    {210'100'000, "DEUDAS COMERCIALES"},
    {210'101'000, "ACREEDORES"},
    {210'101'001, "PROVEEDORES", 201},
    {300'000'000, "PATRIMONIO"},
    {310'000'000, "PATRIMONIO NETO"},
    {310'100'000, "APORTES Y RESERVAS"},
    {310'101'000, "CAPITAL Y RESULTADOS"},
    {310'101'001, "CAPITAL", 301},
    {310'101'002, "RESULTADOS ACUM.", 302},
    {400'000'000, "GANANCIAS"},
    {410'000'000, "INGRESOS OPERATIVOS"},
    {410'100'000, "VENTAS"},
    {410'101'000, "VENTAS LOCALES"},
    {410'101'001, "VENTAS PLAZA", 401},
    {500'000'000, "PERDIDAS"},
    {510'000'000, "EGRESOS OPERATIVOS"},
    {510'100'000, "COSTOS"},
    {510'101'000, "COSTO DE LO VENDIDO"},
    {510'101'001, "COSTO DE VENTAS", 501},
    {510'200'000, "GASTOS"},
    {510'201'000, "GASTOS DEL LOCAL"},
    {510'201'001, "ALQUILERES", 502},
};

// The side is D for a debit and H for a credit, and the amount is positive on both. Sector and
// section 0 stand for none.
struct LineRow {
    const char* side;
    Decimal posting_code;
    Decimal pesos;
    int sector = 0;
    int section = 0;
    int branch = 0;  // 0: the entry's
};

struct EntryRow {
    const char* date;
    int journal;
    int branch;
    const char* concept_text;  // of every line, and the footer
    std::vector<LineRow> lines;
    const char* kind = "";
    int user = 1;
    const char* voucher = "";
};

// Debits equal credits within each entry, as in entry 9: 10,000 + 2,500.50 = 12,500.50. The
// closing of 2025 takes out the cash of entries 1 and 2, 40,000 + 8,000 = 48,000, and the opening
// of 2026 brings it back with the 8,000 of sales now under 302. An entry's number is its place
// here, so a row put in the middle renumbers those after it.
std::vector<EntryRow> journal() {
    return {
        {"01/01/2025", 1, 1, "APERTURA 2025", {{"D", 101, 40'000}, {"H", 301, 40'000}}, "C"},
        {"15/12/2025", 3, 1, "VENTA CONTADO", {{"D", 101, 8'000}, {"H", 401, 8'000, 1, 1}}},
        {"31/12/2025", 1, 1, "CIERRE 2025", {{"D", 301, 40'000}, {"D", 401, 8'000, 1, 1}, {"H", 101, 48'000}}, "C"},
        {"01/01/2026", 1, 1, "APERTURA 2026", {{"D", 101, 48'000}, {"H", 301, 40'000}, {"H", 302, 8'000}}, "C"},
        {"10/01/2026", 4, 1, "COMPRA", {{"D", 120.50_d, 20'000}, {"H", 201, 20'000}}, "", 1, "FAC A-0001234 PROV 77"},
        {"20/01/2026", 3, 2, "VENTA CREDITO", {{"D", 110, 12'000}, {"H", 401, 12'000, 1, 1}}, "", 1, "FAC B-15"},
        {"31/01/2026", 5, 2, "COSTO DE ENERO", {{"D", 501, 6'000, 1, 1}, {"H", 120.50_d, 6'000, 0, 0, 1}}},
        {"05/02/2026", 2, 2, "COBRANZA", {{"D", dollar_cash, 5'000}, {"H", 110, 5'000}}, "", 2, "REC 31"},
        {"05/02/2026", 2, 1, "PAGOS", {{"H", 101, 12'500.50_d}, {"D", 201, 10'000}, {"D", 502, 2'500.50_d, 2, 1}}},
        {"28/02/2026", 3, 1, "VENTA CONTADO", {{"D", 101, 4'000}, {"H", 401, 4'000, 1, 2}}},
        {"10/03/2026", 2, 1, "COBRANZA", {{"D", 101, 1'000}, {"H", 110, 1'000}}},
    };
}

Entry entry_of(const EntryRow& row, int number) {
    Entry entry{.header = {.nro_asient = number,
                           .fecha_asie = day(row.date),
                           .tipo_diari = row.journal,
                           .asto_actua = row.kind,
                           .csucucod = row.branch,
                           .usuacod = row.user},
                .footer = {{.pie_concep = row.concept_text}}};
    // The rate goes by the entry's date: 48,000 pesos on 01/01/2026 are 1,200 dollars, and
    // 12,500.50 on 05/02/2026 are 250.01.
    const int rate = day(row.date) < day("01/02/2026") ? 40 : 50;
    for (const LineRow& line : row.lines) {
        const Decimal dollars = line.pesos.divided_by(rate, 2, Rounding::half_away_from_zero);
        // Each line has its dollars in dol_ajusta, but imp_me repeats them on 102 alone: entry 8
        // has 100 in both on its debit, and 100 and 0 on its credit to 110. A branch of 0 falls
        // back to the entry's, so entry 7 debits branch 2 and credits branch 1.
        entry.lines.push_back({.cod_imputa = line.posting_code,
                               .imp_mn = line.pesos,
                               .imp_me = line.posting_code == dollar_cash ? dollars : 0,
                               .debe_haber = line.side,
                               .dol_ajusta = dollars,
                               .rengsucu = line.branch != 0 ? line.branch : row.branch,
                               .line_conce = row.concept_text,
                               .asto_compr = row.voucher,
                               .cod_sector = line.sector,
                               .cod_seccio = line.section});
    }
    return entry;
}

void store_master_data(Database& db) {
    db.insert(empres, {.des_empres = "LA ESPAÑOLA S.A."});
    db.insert_all(sucu, {{1, "CASA CENTRAL"}, {2, "SALTO"}});
    db.insert_all(moneda, {{national_currency, "$", "PESOS", "C"}, {dollar_currency, "U$S", "DOLARES", "C"}});
    db.insert_all(sector, {{1, "COMERCIAL"}, {2, "ADMINISTRACION"}});
    db.insert_all(seccio, {{1, "MOSTRADOR"}, {2, "REPARTO"}});
    // The pairs of sector and section that the journal's lines use: 1/1, 1/2 and 2/1.
    db.insert_all(seksec, {{1, 1}, {1, 2}, {2, 1}});
    db.insert(conpre, {.con_finali = day("31/12/2026"), .con_mes = 1, .con_inicio = day("01/01/2027")});
}

// A row with a posting code also gives the imputa that ties the code to its heading, as 102 to
// 110'101'002. Upper headings have code zero, so they fall to the national currency.
void store_chart(Database& db) {
    for (const ChartRow& row : chart) {
        db.insert(rubros,
                  {row.heading, row.name, row.posting_code == dollar_cash ? dollar_currency : national_currency});
        if (!row.posting_code.is_zero()) db.insert(imputa, {row.posting_code, row.heading});
    }
}

}  // namespace

void store_small_books(Database& db) {
    std::vector<Entry> entries;
    for (const EntryRow& row : journal()) entries.push_back(entry_of(row, static_cast<int>(entries.size()) + 1));
    // The entries are built before the transaction begins; inside it, the branches, sectors and
    // posting codes that they name are stored before them.
    db.transaction([&] {
        store_master_data(db);
        store_chart(db);
        add_entries(db, entries);
    });
}

}  // namespace qev
