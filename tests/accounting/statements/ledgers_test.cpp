/*
 * Runs the account ledgers on a small set of books and checks the printed rows, page layout and
 * exported files. A test may add entries or chart rows to the database, then calls a ledger
 * program and reads back the last printout or the CSV file. The expected figures combine an
 * opening balance, the lines of the period and the totals, so they depend on the entries of the
 * small books. Data must be in the database before the program runs, and boxes and cancellations
 * are set up ahead of it too.
 */
#include <gmock/gmock.h>
#include <ranges>

#include <QFile>

#include "programs/accounting_reports.h"
#include "programs/statements.h"
#include "schema/accounting_preferences.h"
#include "schema/chart.h"
#include "schema/users.h"
#include "support/books.h"
#include "support/small_books_fixture.h"

namespace qev {
namespace {

using testing::ElementsAre;

const Date new_year = day("01/01/2026"), february = day("01/02/2026"), end_of_february = day("28/02/2026");
constexpr Output screen = Output::screen;

struct Ledgers : SmallBooks {
    // Prints a single account to the screen by giving it as both ends of the range, and returns
    // the rows under the page header, which ends at height 134.
    Lines plain_ledger(Decimal code, Date from, Date to, Text modality = "MN", int from_branch = 1,
                       int to_branch = 999) {
        rmayou(ws, code, code, from, to, modality, from_branch, to_branch, screen);
        return body(134);
    }
};

TEST_F(Ledgers, WhatTheOpeningTakes) {
    add_entry(here.db, entry_of("31/01/2026", {debit(101, 7)}));
    // Gives the case that starts in 2027 a line to list. Its 1.00 falls inside the period and so
    // must not show in that opening.
    add_entry(here.db, entry_of("02/01/2027", {debit(101, 1)}));
    // For a start on 06/02 the opening is January's 48000.00 + 7.00 less the 12500.50 of 05/02,
    // which is 35506.50. Counting 31/01 both in the month and as a single day would give 48014.00.
    const struct {
        const char *why, *from, *first_row;
    } cases[]{
        {"whole months, the last day once", "01/02/2026", "31/01/2026 | Saldo | 48007.00 | 0.00 | 48007.00"},
        {"and the days before", "06/02/2026", "05/02/2026 | Saldo | 48007.00 | 12500.50 | 35506.50"},
        {"but not the first day", "05/02/2026", "04/02/2026 | Saldo | 48007.00 | 0.00 | 48007.00"},
        {"nothing of last year", "01/01/2026", "01/01/2026 | 4 | 48000.00 | 48000.00 | 1 | 1"},
        {"an earlier year, from its own start", "01/12/2025", "30/11/2025 | Saldo | 40000.00 | 0.00 | 40000.00"},
        {"a year not opened yet goes on", "01/01/2027", "31/12/2026 | Saldo | 53007.00 | 12500.50 | 40506.50"},
        {"no from-date, no opening", "", "01/01/2025 | 1 | 40000.00 | 40000.00 | 1 | 1"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(plain_ledger(101, day(each.from), day("31/12/2027")).at(0), each.first_row) << each.why;

    // Without preferences no year start is known, so the opening adds up everything since the
    // first entry: 48000.00 of 2025, 48000.00 of the 2026 opening and 7.00, against the 48000.00
    // of the closing. The balance is the same 48007.00, but the two sides are larger.
    here.db.remove(conpre, preferences_key);
    EXPECT_EQ(plain_ledger(101, february, end_of_february).at(0),
              "31/01/2026 | Saldo | 96007.00 | 48000.00 | 48007.00");
}

TEST_F(Ledgers, GoByTheBranchOfTheLine) {
    const Decimal goods = 120.50_d;
    EXPECT_THAT(plain_ledger(goods, day("11/01/2026"), end_of_february, "DO", 1, 1),
                ElementsAre("10/01/2026 | Saldo | 500.00 | 0.00 | 500.00", "31/01/2026 | 7 | 150.00 | 350.00 | 1 | 5",
                            "Total | 500.00 | 150.00"));
    // The 12000.00 sold in January belongs to branch 2, so branch 1 has no opening row and its
    // balance starts from zero.
    EXPECT_THAT(plain_ledger(401, february, end_of_february, "MN", 1, 1),
                ElementsAre("28/02/2026 | 10 | 4000.00 | -4000.00 | 1 | 3", "Total | 0.00 | 4000.00"));

    // The box has to be expected before the run. Branch 2 has no line for the goods, so a message
    // takes the place of a printout.
    here.ui.expect_box("No hay datos para imprimir");
    Text modality = "MN";
    rmayou(ws, goods, goods, day("11/01/2026"), end_of_february, modality, 2, 2, screen);
}

TEST_F(Ledgers, TwoCurrenciesWithAPageForEachAccount) {
    rmayor(ws, 101, 201, february, end_of_february, "ND", 1, 999, Output::printer);

    const Printout ledger = here.printer.last();
    EXPECT_EQ(ledger.output, Output::printer);
    ASSERT_EQ(ledger.page_count(), 5);  // 103 never moved
    EXPECT_EQ(ledger.line_with("Cuenta"), "Cuenta | 101.00 | 1,1,01,01,001 | CAJA PESOS");
    EXPECT_THAT(
        ledger.lines_below(159, 1),
        ElementsAre("31/01/2026 | Saldo | 48000.00 | 0.00 | 1200.00 | 0.00",
                    "05/02/2026 | 9 | 12500.50 | 250.01 | 1 | 2", "28/02/2026 | 10 | 4000.00 | 80.00 | 1 | 3",
                    "Total | 52000.00 | 12500.50 | 1280.00 | 250.01", "28/02/2026 | Saldo | 39499.50 | 1029.99"));
    // These right edges tell the columns apart: 407 is the credit side and 281 the debit side. A
    // closing balance goes to the side of its sign, so the debit balance 39499.50 stands at 281.
    EXPECT_EQ(ledger.find("12500.50").right, 407);
    EXPECT_EQ(ledger.find("39499.50").right, 281);
    // No line in the period, so no opening row.
    EXPECT_THAT(ledger.lines_below(159, 4),
                ElementsAre("Total | 20000.00 | 6000.00 | 500.00 | 150.00", "28/02/2026 | Saldo | 14000.00 | 350.00"));
    EXPECT_EQ(ledger.find("300.00", 5).right, 650);
}

TEST_F(Ledgers, TheDollarBalanceFollowsTheOtherCurrency) {
    add_entry(here.db, entry_of("01/06/2026", {debit(103, 100, 2), credit(103, 90, 3)}));
    add_entry(here.db, entry_of("02/06/2026", {credit(103, 10)}));

    // National money ends at 100 - 90 = 10.00 and dollars at 2 - 3 = -1.00. The dollar balance
    // takes the side of the national one and therefore keeps its minus sign instead of moving to
    // the credit column.
    rmayord(ws, 103, 103, new_year, day("01/06/2026"), "ND", 1, 999, screen);
    EXPECT_EQ(body(143).back(), "01/06/2026 | Saldo | 10.00 | -1.00");
    EXPECT_EQ(here.printer.last().find("-1.00").right, 346);

    // The further credit of 10 brings the national balance to zero, and the balance row disappears
    // although the dollars still differ by 1.00.
    rmayord(ws, 103, 103, new_year, day("02/06/2026"), "ND", 1, 999, screen);
    EXPECT_EQ(body(143).back(), "Total | 100.00 | 100.00 | 2.00 | 3.00");
}

TEST_F(Ledgers, ForeignModalitiesListOnlyForeignAccounts) {
    // Neither account counts as foreign, though their lines carry foreign amounts: the heading of
    // 104 has 99 as its currency, and the heading of 105 is not in the chart. The export shows the
    // latter with an empty name and currency 0.
    here.db.insert(rubros, {110'101'009, "SIN MONEDA", 99});
    here.db.insert_all(imputa, {{104, 110'101'009}, {105, 199'999'999}});
    add_entry(here.db, entry_of("01/02/2026", {debit(104, 1, 1, 1), credit(105, 1, 1, 1)}));

    rmayord(ws, 0, 9999, new_year, end_of_february, "ED", 1, 999, screen);
    EXPECT_THAT(body(143),
                ElementsAre("05/02/2026 | 8 | 100.00 | 100.00 | REC 31 | COBRANZA | 2 | 2",
                            "Total | 100.00 | 0.00 | 100.00 | 0.00", "28/02/2026 | Saldo | 100.00 | 100.00"));
    Text modality = "ME";
    rmayoud(ws, 0, 9999, new_year, end_of_february, modality, 1, 999, screen);
    EXPECT_EQ(here.printer.last().page_count(), 1);
    EXPECT_EQ(here.printer.last().line_with("Cuenta"),
              "Cuenta | 102.00 | 1,1,01,01,002 | CAJA DOLARES | Moneda | 2 | DOLARES");
    EXPECT_EQ(here.printer.last().find("REC 31").left, 462);
    EXPECT_EQ(body(143).back(), "Total | 100.00 | 0.00");

    // The export leaves no account out.
    pexpmay(ws, 104, 105, new_year, end_of_february, 1, 999, csv(), "CSV", Output::file);
    EXPECT_THAT(exported().at(4).toStdString(), testing::StartsWith("105.00,,0,2026-02-01,12,0.00,1.00,-1.00,"));
}

TEST_F(Ledgers, ObservationsOnlyUnderPurchases) {
    here.stand_in(pgetdcobs, [](Workstation&, const Text& voucher, Text& found) { found = "OBS " + voucher; });
    EXPECT_THAT(plain_ledger(201, new_year, end_of_february, "CO"),
                ElementsAre("10/01/2026 | 5 | 20000.00 | -20000.00 | 1 | 4", "OBS FAC A-0001234 PROV 77",
                            "05/02/2026 | 9 | 10000.00 | -10000.00 | 1 | 2", "Total | 10000.00 | 20000.00"));
    EXPECT_TRUE(here.printer.last().contains("en | MN"));
    EXPECT_EQ(plain_ledger(201, new_year, end_of_february, "MN").size(), 3u);

    pexpmay(ws, 201, 201, new_year, end_of_february, 1, 999, csv(), "CSV", Output::file);
    EXPECT_TRUE(exported().at(2).endsWith(",OBS FAC A-0001234 PROV 77"));
    EXPECT_TRUE(exported().at(3).endsWith(","));
}

TEST_F(Ledgers, ALongAccountRepeatsItsHeader) {
    // Fifty lines fill the first page, so the 51st goes to the next one, under a repeated header
    // and with its running balance carried on to 51.00.
    add_entry(here.db, entry_of("01/06/2026", std::vector<Linast>(51, debit(103, 1))));
    plain_ledger(103, new_year, day("30/06/2026"));

    const Printout ledger = here.printer.last();
    EXPECT_EQ(ledger.lines_below(134, 1).size(), 50u);
    EXPECT_THAT(ledger.lines_below(134, 2),
                ElementsAre("01/06/2026 | 12 | 1.00 | 51.00 | 1 | 1", "Total | 51.00 | 0.00"));
    EXPECT_EQ(ledger.find("BANCO", 2).top, 63);
}

// A cancelled printout shows what it has; a cancelled export leaves no file, since its rows would pass for all.
TEST_F(Ledgers, ACancelledRunPrintsWhatItHasAndExportsNothing) {
    // The run stops at its second check for a cancellation, after two lines of account 101. The
    // total therefore lacks the 4000.00 debited on 28/02, and no other account is printed.
    cancel_at_poll(2);
    Text modality = "MN";
    rmayou(ws, 0, 9999, new_year, end_of_february, modality, 1, 999, screen);
    EXPECT_EQ(here.printer.last().page_count(), 1);
    EXPECT_TRUE(here.printer.last().contains("Total | 48000.00 | 12500.50"));

    cancel_at_poll(2);
    pexpmay(ws, 0, 9999, new_year, end_of_february, 1, 999, csv(), "CSV", Output::file);
    EXPECT_FALSE(QFile::exists(csv()));
}

TEST_F(Ledgers, AnalyticRunsOnInTwoCurrencies) {
    // The last row of the report names who asked for it, found through the login row of this
    // workstation.
    here.db.insert(usuari, {.usuacod = 7, .usuanom = "ANA"});
    here.db.insert(login, {.logiwkst = ws.name, .wkstusua = 7});
    // The three amounts are national 600, dollars 12 and foreign 10. Account 102 is kept in a
    // foreign currency, so its first columns fall by 10 to 90.00 and ignore the 12; peso accounts
    // show dollars there.
    add_entry(here.db, entry_of("06/02/2026", {credit(102, 600, 12, 10)}));
    rmayana(ws, 102, 201, february, end_of_february, 1, 999, screen);

    EXPECT_THAT(
        body(93),
        ElementsAre("Cuenta | 102.00 | 1,1,01,01,002 | CAJA DOLARES | Moneda | 2 | DOLARES",
                    "05/02/26 | REC 31 | COBRANZA | 100.00 | 100.00 | 5000.00 | 5000.00",
                    "06/02/26 | 10.00 | 90.00 | 600.00 | 4400.00",
                    "Cuenta | 110.00 | 1,1,02,01,001 | DEUDORES PLAZA | Moneda | 1 | PESOS",
                    "31/01/26 | Saldo Inicial | 300.00 | 0.00 | 300.00 | 12000.00 | 0.00 | 12000.00",
                    "05/02/26 | REC 31 | COBRANZA | 100.00 | 200.00 | 5000.00 | 7000.00",
                    "Cuenta | 201.00 | 2,1,01,01,001 | PROVEEDORES | Moneda | 1 | PESOS",
                    "31/01/26 | Saldo Inicial | 0.00 | 500.00 | -500.00 | 0.00 | 20000.00 | -20000.00",
                    "05/02/26 | PAGOS | 200.00 | -300.00 | 10000.00 | -10000.00",
                    "Fin del Reporte | RMayAna | Mayor Analítico | Total de Páginas | 1 | Solicitado por | ANA | "
                    "Puesto | PUESTO1"));
}

TEST_F(Ledgers, ExportOpensEveryAccountThatHasLines) {
    // The opening row is dated the day before the period and appears even at zero, as for 502.
    // Balances run on from it: -12000.00 - 4000.00 = -16000.00.
    pexpmay(ws, 301, 502, february, end_of_february, 1, 999, csv(), "CSV", Output::file);
    EXPECT_THAT(
        exported(),
        ElementsAre("Rubro,Des_Rub,Moneda,Fecha,Asiento,Debe_ME,Haber_ME,Saldo_ME,Debe_MN,Haber_MN,Saldo_MN,Debe_DA,"
                    "Haber_DA,Saldo_DA,Comprobante,Concepto,Sucursal,Diario,Renglon,Sector,Des_Sect,Seccion,Des_Secc,"
                    "T_Carpeta,N_Carpeta,Obs_DocCom",
                    "401.00,VENTAS PLAZA,1,2026-01-31,,0.00,0.00,0.00,0.00,12000.00,-12000.00,0.00,300.00,-300.00"
                    ",,,,,,,,,,,,",
                    "401.00,VENTAS PLAZA,1,2026-02-28,10,0.00,0.00,0.00,0.00,4000.00,-16000.00,0.00,80.00,-380.00,"
                    ",VENTA CONTADO,1,3,2,1,COMERCIAL,2,REPARTO,,0,",
                    "502.00,ALQUILERES,1,2026-01-31,,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,,,,,,,,,,,,",
                    "502.00,ALQUILERES,1,2026-02-05,9,0.00,0.00,0.00,2500.50,0.00,2500.50,50.01,0.00,50.01,"
                    ",PAGOS,1,2,3,2,ADMINISTRACION,1,MOSTRADOR,,0,"));
}

// February's ledger adds the journal's lines to January's monthly balances; the trial balance reads no line.
TEST_F(Ledgers, AgreeWithTheTrialBalance) {
    // The second number is how many accounts the trial balance must list, so an empty report on
    // both sides cannot pass as agreement. Rows are compared in order, one per account.
    for (const auto& [from_branch, accounts] : {std::pair{1, 10u}, {2, 4u}}) {
        pbalanc(ws, new_year, end_of_february, from_branch, 999, "S", csv(), "CSV", Output::file);
        const Lines trial_balance = exported();
        ASSERT_EQ(trial_balance.size(), accounts + 1);

        rmayor(ws, 0, 9999, february, end_of_february, "ND", from_branch, 999, screen);
        Lines totals = body(159), expected;
        std::erase_if(totals, [](const Text& line) { return !line.startsWith("Total"); });
        for (const Text& row : trial_balance | std::views::drop(1)) {
            const QStringList cells = row.split(u',');
            // Cells 4 and 5 are the national debit and credit, 8 and 9 the same in dollars. The
            // ledger's totals include the opening, which is why they can equal figures counted
            // from January.
            expected.push_back(Text{"Total | %1 | %2 | %3 | %4"}.arg(cells[4], cells[5], cells[8], cells[9]));
        }
        EXPECT_EQ(totals, expected);
    }
}

}  // namespace
}  // namespace qev
