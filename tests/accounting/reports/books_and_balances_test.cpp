/*
 * Runs the journal and trial balance reports over a small set of books and compares the printed
 * text, positions and exported files with figures worked out by hand. The journal tests follow
 * entries, so they look at order, page breaks and the branch of the entry; the trial balance tests
 * follow accounts, so they look at month and year totals and the branch of the line. Reports go to
 * a recording printer, from which a test reads the last printout, while exports are read back as
 * rows. Some tests add or remove records first, and those changes must come before the report is
 * run.
 */
#include <gmock/gmock.h>

#include "accounting/journal/posting.h"
#include "programs/accounting_reports.h"
#include "schema/chart.h"
#include "schema/company.h"
#include "support/small_books_fixture.h"

namespace qev {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The period of most trial balance tests. Its month columns cover February, the month of the last
// day, and its year columns run from January 1.
const Date new_year = day("01/01/2026"), end_of_february = day("28/02/2026");
constexpr Output screen = Output::screen;

// Adds a date on which the small books have no entries, so a June report holds just what its test
// put there.
struct JournalBooks : SmallBooks {
    const Date june = day("30/06/2026");

    // Builds an entry with debits of 10 and no credits, so the expected totals are simply ten
    // times the number of lines, against 0.00. Footers take up room on the page without adding to
    // the totals.
    void add_june_entry(int debit_lines, int footers = 0) {
        Entry entry{.header = {.fecha_asie = june, .tipo_diari = 1, .csucucod = 1}};
        entry.lines.resize(debit_lines, {.cod_imputa = 101, .imp_mn = 10, .debe_haber = "D", .rengsucu = 1});
        entry.footer.resize(footers, {.pie_concep = "NOTA"});
        add_entry(here.db, entry);
    }
};

TEST_F(JournalBooks, OneJournalWithItsDebitsFirst) {
    rdiario(ws, day("05/02/2026"), day("05/02/2026"), 2, 1, 999, "N", Output::printer);

    const Printout book = here.printer.last();
    EXPECT_EQ(book.title(), "Emisión de Diario Contable");
    EXPECT_EQ(book.output, Output::printer);
    EXPECT_THAT(
        book.lines(),
        ElementsAre("LA ESPAÑOLA S.A. | Fecha: | 16/03/26", "Contabilidad Central | Hora: | 10:00:00",
                    "Diario | Caja | del | 05/02/2026 al 05/02/2026 | Suc : | 1 | a | 999 | Página: | 1",
                    "Rubro | Descripción Rubro | Débitos  M/N | Créditos M/N | Comprobante | Suc.",
                    "Número Asiento : | 8 | Fecha : | 05/02/2026 | Sucursal : | 2 | SALTO",
                    "102.00 | CAJA DOLARES | 5,000.00 | REC 31 | 2", "110.00 | DEUDORES PLAZA | 5,000.00 | REC 31 | 2",
                    "Concepto | COBRANZA",
                    "Número Asiento : | 9 | Fecha : | 05/02/2026 | Sucursal : | 1 | CASA CENTRAL",
                    "201.00 | PROVEEDORES | 10,000.00 | 1", "502.00 | ALQUILERES | 2,500.50 | 1",
                    "101.00 | CAJA PESOS | 12,500.50 | 1", "Concepto | PAGOS", "Total | 17,500.50 | 17,500.50"));
    // The text of a line leaves out empty cells, so it does not tell a debit from a credit. The
    // right edge does: 414 is the debit column and 546 the credit column.
    EXPECT_EQ(book.find("2,500.50").right, 414);
    EXPECT_EQ(book.find("12,500.50").right, 546);
}

TEST_F(JournalBooks, SeveralJournalsInDollarsByTheBranchOfTheEntry) {
    rdiarvar(ws, new_year, end_of_february, 3, 5, 2, 2, "D", screen);

    EXPECT_TRUE(here.printer.last().contains("Diario | General | del"));
    EXPECT_TRUE(here.printer.last().contains("Débitos  U$S | Créditos U$S"));
    // Branches are chosen by the entry, not by the line: entry 7 belongs to branch 2, so its
    // MERCADERIAS line is printed although that line is of branch 1. The last cell of an entry's
    // heading is its journal, 3 or 5.
    EXPECT_THAT(body(146), ElementsAre("Número Asiento : | 6 | Fecha : | 20/01/2026 | Sucursal : | 2 | SALTO | 3",
                                       "110.00 | DEUDORES PLAZA | 300.00 | FAC B-15 | 2",
                                       "401.00 | VENTAS PLAZA | 300.00 | FAC B-15 | 2", "Concepto | VENTA CREDITO",
                                       "Número Asiento : | 7 | Fecha : | 31/01/2026 | Sucursal : | 2 | SALTO | 5",
                                       "501.00 | COSTO DE VENTAS | 150.00 | 2", "120.50 | MERCADERIAS | 150.00 | 1",
                                       "Concepto | COSTO DE ENERO", "Total | 450.00 | 450.00"));

    // The whole of the journal is the whole of the trial balance.
    rdiarvar(ws, new_year, end_of_february, 1, 5, 1, 999, "N", screen);
    // The year columns of the trial balance add up to the same: debits of 89,000.00 + 10,000.00 +
    // 8,500.50 and credits of 23,500.50 + 20,000.00 + 48,000.00 + 16,000.00 both make 107,500.50.
    EXPECT_EQ(body(146).back(), "Total | 107,500.50 | 107,500.50");
}

TEST_F(JournalBooks, MissingNamesAreBlankAndAnySideButDebitIsCredit) {
    here.db.remove(sucu, 2);
    here.db.remove(imputa, 110);
    here.db.remove(rubros, 410'101'001);
    // The side becomes neither D nor H. The line must still count as a credit, or the totals below
    // would not balance at 32,000.00.
    here.db.walk(linast).matching(6, 2).set_all(&Linast::debe_haber, "X");
    rdiarvar(ws, day("10/01/2026"), day("20/01/2026"), 1, 5, 1, 999, "N", screen);

    const Lines lines = body(146);
    EXPECT_EQ(lines[1], "120.50 | MERCADERIAS | 20,000.00 | FAC A-0001234 | 1");
    // Skips the first entry, which takes four lines: heading, two accounts and concept.
    EXPECT_THAT(Lines(lines.begin() + 4, lines.end()),
                ElementsAre("Número Asiento : | 6 | Fecha : | 20/01/2026 | Sucursal : | 2 | 3",
                            "110.00 | 12,000.00 | FAC B-15 | 2", "401.00 | 12,000.00 | FAC B-15 | 2",
                            "Concepto | VENTA CREDITO", "Total | 32,000.00 | 32,000.00"));
}

// Under the header there is room for 834 units: the entry's band and 48 lines, of 17 each.
TEST_F(JournalBooks, TheTotalsAreCarriedFromPageToPage) {
    // One line more than fits: 48 lines of 10 make the 480.00 carried over, and the last one
    // brings the total to 490.00.
    add_june_entry(49);
    rdiario(ws, june, june, 1, 1, 999, "N", screen);

    const Printout book = here.printer.last();
    ASSERT_EQ(book.page_count(), 2);
    EXPECT_EQ(book.lines(1).back(), "Transporte | 480.00 | 0.00");
    // The carried total stands right below the full body: 151 + 834 = 985.
    EXPECT_EQ(book.find("Transporte").top, 985);
    EXPECT_THAT(book.lines_below(151, 2),
                ElementsAre("Transporte | 480.00 | 0.00", "101.00 | CAJA PESOS | 10.00 | 1", "Total | 490.00 | 0.00"));
    // The total brought forward takes 18 units at the top of the page, and the first line follows
    // it.
    EXPECT_EQ(book.find("CAJA PESOS", 2).top, 151 + 18);
}

TEST_F(JournalBooks, ZeroTotalsAreCarriedForwardButNeitherBroughtForwardNorPrinted) {
    // No amounts at all, but enough footers to push the last one onto a second page.
    add_june_entry(0, 31);
    rdiario(ws, june, june, 1, 1, 999, "N", screen);

    EXPECT_EQ(here.printer.last().lines(1).back(), "Transporte | 0.00 | 0.00");
    EXPECT_THAT(here.printer.last().lines_below(151, 2), ElementsAre("Concepto | NOTA"));
}

// The book is read a thousand entries at a time, and entries are often typed a day late.
TEST_F(JournalBooks, ALongBookIsWholeAndInOrderOfDateAndNumber) {
    std::vector<Entry> entries(1'100, {.header = {.tipo_diari = 1, .csucucod = 1}});
    for (int index = 0; Entry & entry : entries) {
        // Dates alternate between June 30 and June 29, so the order of entry differs from the
        // order of date. With 550 entries on each day, the thousandth in printed order falls among
        // those of June 30, and the reading has to resume in the middle of a day.
        entry.header.fecha_asie = june - index++ % 2;
        for (const char* side : {"D", "H"}) entry.lines.push_back({.cod_imputa = 101, .imp_mn = 1, .debe_haber = side});
        entry.footer = {{.pie_concep = "NOTA " + Text::number(index)}};
    }
    add_entries(here.db, entries);
    rdiario(ws, june - 1, june, 1, 1, 999, "N", screen);

    // Pairs of date and number, compared in that order. Comparing the dates as text works here
    // because both are in the same month, so only the day differs.
    std::vector<std::pair<Text, int>> printed;
    int concepts = 0;
    for (const Text& line : body(151)) {
        const QStringList cells = line.split(" | ");
        if (cells.front() == "Número Asiento :") printed.emplace_back(cells.at(3), cells.at(1).toInt());
        if (cells.front() == "Concepto") ++concepts;
    }
    EXPECT_EQ(printed.size(), 1'100);
    EXPECT_EQ(concepts, 1'100);
    EXPECT_TRUE(std::ranges::is_sorted(printed));
    // In a sorted list a repeated entry would stand next to its twin, so finding no equal
    // neighbours means none was printed twice.
    EXPECT_EQ(std::ranges::adjacent_find(printed), printed.end());
    EXPECT_EQ(body(151).back(), "Total | 1,100.00 | 1,100.00");
}

TEST_F(JournalBooks, NothingToPrintAndCancelling) {
    here.ui.expect_box("No hay datos para imprimir");
    rdiario(ws, new_year, end_of_february, 4, 2, 999, "N", screen);
    EXPECT_THAT(here.printer.printouts, IsEmpty());

    // Cancelling at the second poll leaves the heading and the debit line of entry 6. The total
    // covers just what was printed, hence 12,000.00 against 0.00.
    cancel_at_poll(2);
    rdiario(ws, new_year, end_of_february, 3, 1, 999, "N", screen);
    EXPECT_THAT(body(151), ElementsAre(testing::_, testing::_, "Total | 12,000.00 | 0.00"));
}

using TrialBalances = SmallBooks;

TEST_F(TrialBalances, InNationalCurrencyEachChapterOnItsPage) {
    rbalavar(ws, new_year, end_of_february, 1, 999, "N", "N", screen);

    const Printout printout = here.printer.last();
    EXPECT_EQ(printout.page_count(), 5);
    EXPECT_TRUE(printout.contains("Balance de saldos en moneda | nacional"));
    EXPECT_TRUE(printout.contains("Período | 01/01/26 | al | 28/02/26 | Sucursales | 1 | a | 999"));
    // The first three amounts are the month's debits, credits and balance, the last three the
    // year's. An account with no movement in February, such as MERCADERIAS, keeps its line because
    // it moved earlier in the year.
    EXPECT_EQ(body(137),
              (Lines{"101.00 | CAJA PESOS | 4,000.00 | 12,500.50 | -8,500.50 | 52,000.00 | 12,500.50 | 39,499.50",
                     "102.00 | CAJA DOLARES | 5,000.00 | 0.00 | 5,000.00 | 5,000.00 | 0.00 | 5,000.00",
                     "110.00 | DEUDORES PLAZA | 0.00 | 5,000.00 | -5,000.00 | 12,000.00 | 5,000.00 | 7,000.00",
                     "120.50 | MERCADERIAS | 0.00 | 0.00 | 0.00 | 20,000.00 | 6,000.00 | 14,000.00",
                     "Total Moneda | 9,000.00 | 17,500.50 | -8,500.50 | 89,000.00 | 23,500.50 | 65,499.50",
                     "201.00 | PROVEEDORES | 10,000.00 | 0.00 | 10,000.00 | 10,000.00 | 20,000.00 | -10,000.00",
                     "Total Moneda | 10,000.00 | 0.00 | 10,000.00 | 10,000.00 | 20,000.00 | -10,000.00",
                     "301.00 | CAPITAL | 0.00 | 0.00 | 0.00 | 0.00 | 40,000.00 | -40,000.00",
                     "302.00 | RESULTADOS ACUM. | 0.00 | 0.00 | 0.00 | 0.00 | 8,000.00 | -8,000.00",
                     "Total Moneda | 0.00 | 0.00 | 0.00 | 0.00 | 48,000.00 | -48,000.00",
                     "401.00 | VENTAS PLAZA | 0.00 | 4,000.00 | -4,000.00 | 0.00 | 16,000.00 | -16,000.00",
                     "Total Moneda | 0.00 | 4,000.00 | -4,000.00 | 0.00 | 16,000.00 | -16,000.00",
                     "501.00 | COSTO DE VENTAS | 0.00 | 0.00 | 0.00 | 6,000.00 | 0.00 | 6,000.00",
                     "502.00 | ALQUILERES | 2,500.50 | 0.00 | 2,500.50 | 2,500.50 | 0.00 | 2,500.50",
                     "Total Moneda | 2,500.50 | 0.00 | 2,500.50 | 8,500.50 | 0.00 | 8,500.50"}));
}

TEST_F(TrialBalances, TheExportsHaveThePrintedFigures) {
    for (const char* kind : {"N", "E", "D"}) {
        rbalavar(ws, new_year, end_of_february, 1, 999, "N", kind, screen);
        Lines expected{"Rubro,Descripcion,Mes_Debito,Mes_Credito,Mes_Saldo,Eje_Debito,Eje_Credito,Eje_Saldo"};
        for (Text line : body(137)) {
            // Thousands separators have to go before the column separators become commas, or the
            // two could not be told apart.
            if (!line.startsWith("Total")) expected.push_back(line.remove(',').replace(" | ", ","));
        }
        pbalava(ws, new_year, end_of_february, 1, 999, "N", kind, csv(), "CSV", Output::file);
        EXPECT_EQ(exported(), expected) << kind;
    }

    pbalanc(ws, new_year, end_of_february, 1, 999, "N", csv(), "CSV", Output::file);
    // A heading and one row for each of the ten accounts. This export puts both currencies in one
    // row and leaves out the balances.
    ASSERT_EQ(exported().size(), 11u);
    EXPECT_EQ(exported()[0],
              "Rubro,Descripcion,D_Mes_MN,C_Mes_MN,D_Eje_MN,C_Eje_MN,D_Mes_DA,C_Mes_DA,D_Eje_DA,C_Eje_DA");
    EXPECT_EQ(exported()[1], "101.00,CAJA PESOS,4000.00,12500.50,52000.00,12500.50,80.00,250.01,1280.00,250.01");
}

TEST_F(TrialBalances, InBothCurrenciesAndInForeignCurrency) {
    rbalance(ws, new_year, end_of_february, 1, 999, "N", screen);
    const Lines assets = here.printer.last().lines_below(157);
    ASSERT_EQ(assets.size(), 10u);
    EXPECT_EQ(assets[1], "80.00 | 250.01 | -170.01 | 1,280.00 | 250.01 | 1,029.99");
    EXPECT_EQ(assets[8], "Total | 9,000.00 | 17,500.50 | -8,500.50 | 89,000.00 | 23,500.50 | 65,499.50");
    EXPECT_EQ(assets[9], "180.00 | 350.01 | -170.01 | 2,180.00 | 500.01 | 1,679.99");

    rbalavar(ws, new_year, end_of_february, 1, 999, "N", "E", screen);
    // In this currency only account 102 has movements, and no total line is printed.
    EXPECT_THAT(body(137), ElementsAre("102.00 | CAJA DOLARES | 100.00 | 0.00 | 100.00 | 100.00 | 0.00 | 100.00"));
}

TEST_F(TrialBalances, WhichMovementsCount) {
    // Each case asks for one account and compares its six amounts. Without closing, a closing
    // entry is dropped only if it falls on the last day asked for: a report to 31/12/2025 leaves
    // it out, while one to 31/01/2026 keeps its 8,000.00 debit to account 401. A start in
    // mid-month counts the whole month, so 25/01/2026 still takes in the sale of 20/01/2026.
    // Nothing from before the starting month is carried forward.
    const struct {
        const char* why;
        const char *from, *to;
        int branch;
        const char* with_closing;
        const char* code;
        const char* amounts;  // blank: no line
    } cases[]{
        {"closing left out", "01/01/2025", "31/12/2025", 1, "N", "101", "8000.00,0.00,8000.00,48000.00,0.00,48000.00"},
        {"its debits too", "01/01/2025", "31/12/2025", 1, "N", "401", "0.00,8000.00,-8000.00,0.00,8000.00,-8000.00"},
        {"included", "01/01/2025", "31/12/2025", 1, "S", "401", "8000.00,8000.00,0.00,8000.00,8000.00,0.00"},
        {"nothing but the closing", "01/12/2025", "31/12/2025", 1, "N", "301", "0.00,0.00,0.00,0.00,0.00,0.00"},
        {"of another day", "01/12/2025", "31/01/2026", 1, "N", "401", "0.00,0.00,0.00,8000.00,8000.00,0.00"},
        {"an ordinary last day", "", "31/01/2026", 2, "N", "501", "6000.00,0.00,6000.00,6000.00,0.00,6000.00"},
        {"the line's branch", "01/01/2026", "31/01/2026", 2, "N", "120.50", ""},
        {"mid-month", "25/01/2026", "28/02/2026", 2, "N", "401", "0.00,0.00,0.00,0.00,12000.00,-12000.00"},
        {"no carrying forward", "01/02/2026", "28/02/2026", 1, "N", "301", ""},
    };
    for (const auto& test : cases) {
        pbalava(ws, day(test.from), day(test.to), test.branch, test.branch, test.with_closing, "N", csv(), "CSV",
                Output::file);
        // Starts blank for every case, so an account without a row compares equal to the blank
        // that means no line.
        Text amounts;
        for (const Text& row : exported()) {
            if (row.startsWith(test.code)) amounts = row.section(',', 2);
        }
        EXPECT_EQ(amounts, test.amounts) << test.why;
    }
}

TEST_F(TrialBalances, AClosingEntryIsTakenOutOnlyForItsLinesInTheBranchRange) {
    // A closing entry on the last day, with a debit in branch 1 and a credit in branch 2. The
    // report is for branch 2, so just the credit may be taken out: removing the debit as well
    // would give debits of -7.00, and removing neither would give credits of 5,007.00.
    add_entry(here.db, {.header = {.fecha_asie = end_of_february, .tipo_diari = 1, .asto_actua = "C", .csucucod = 1},
                        .lines = {{.cod_imputa = 110, .imp_mn = 7, .debe_haber = "D", .rengsucu = 1},
                                  {.cod_imputa = 110, .imp_mn = 7, .debe_haber = "", .rengsucu = 2}}});
    rbalavar(ws, new_year, end_of_february, 2, 2, "N", "N", screen);
    EXPECT_EQ(body(137)[1], "110.00 | DEUDORES PLAZA | 0.00 | 5,000.00 | -5,000.00 | 12,000.00 | 5,000.00 | 7,000.00");
}

TEST_F(TrialBalances, ACodeMovesInTheCurrenciesThatAreShown) {
    const Date june = day("30/06/2026");
    here.db.insert(imputa, {900, 123});  // of chapter 0, and without a heading
    // Accounts 101 and 102 move here only in amounts that the N report does not show, and 777 is
    // not in the chart, which leaves 900 as the one account listed.
    here.db.insert_all(cosame, {{.cod_imputa = 101, .rubfecha = june, .sucucod = 1, .rubmed = 3},
                                {.cod_imputa = 102, .rubfecha = june, .sucucod = 1, .rubdac = 2},
                                {.cod_imputa = 777, .rubfecha = june, .sucucod = 1, .rubmnd = 1},
                                {.cod_imputa = 900, .rubfecha = june, .sucucod = 1, .rubmnd = 5},
                                {.cod_imputa = 900, .rubfecha = june, .sucucod = 2, .rubmnd = -5}});

    rbalavar(ws, june, june, 1, 999, "N", "N", screen);
    // The 5 and -5 of the two branches cancel out, yet the line is printed: an account counts as
    // moved if any of its rows has an amount, even when the sum is zero.
    EXPECT_THAT(body(137), ElementsAre("900.00 | 0.00 | 0.00 | 0.00 | 0.00 | 0.00 | 0.00", testing::_));

    rbalance(ws, june, june, 1, 999, "N", screen);
    // One page for chapter 0 and one for chapter 1. Account 102 now appears because this report
    // includes dollars, while the amount of 101 is in neither of its two currencies.
    EXPECT_EQ(here.printer.last().page_count(), 2);
    EXPECT_TRUE(here.printer.last().contains("CAJA DOLARES"));
    EXPECT_FALSE(here.printer.last().contains("CAJA PESOS"));
}

TEST_F(TrialBalances, ACancelledRunHasOnlyWholeLinesAndTheirTotal) {
    cancel_at_poll(1);
    rbalavar(ws, new_year, end_of_february, 1, 999, "N", "D", screen);
    // The account in progress is finished before the run stops, and the total repeats its figures
    // because no other account was added.
    EXPECT_THAT(body(137), ElementsAre("101.00 | CAJA PESOS | 80.00 | 250.01 | -170.01 | 1,280.00 | 250.01 | 1,029.99",
                                       "Total Moneda | 80.00 | 250.01 | -170.01 | 1,280.00 | 250.01 | 1,029.99"));
}

}  // namespace
}  // namespace qev
