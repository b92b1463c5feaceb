/*
 * Checks the balance matrix and the statements made from it: balance sheet, income statement and
 * analytic balance, printed and exported. The fixture works out a matrix of balances per chart
 * heading, and the report programs receive it together with its period and heading count. Tests
 * then compare rows and totals across currencies, and hold printouts against exports. A change to
 * the entries counts in the figures once the matrix is worked out again, so work_out has to follow
 * it.
 */
#include "programs/statements.h"

#include <gmock/gmock.h>

#include "accounting/statements/balance_matrix.h"
#include "schema/accounting_preferences.h"
#include "support/books.h"
#include "support/small_books_fixture.h"

namespace qev {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr Output screen = Output::screen;

struct Statements : SmallBooks {
    Date from, to;
    BalanceMatrix matrix;
    int headings = 0;

    Statements() { work_out("01/01/2026", "28/02/2026"); }

    // Keeps the period in from and to as well, so that later reports are given the same dates as
    // the matrix they receive.
    void work_out(const Text& first, const Text& last, const Text& with_closing = "N", int from_branch = 1) {
        from = day(first);
        to = day(last);
        pessiyr(ws, from, to, from_branch, 999, matrix, headings, with_closing);
    }
    // A month in which the small books have nothing else.
    void only_in_june(std::vector<Linast> lines) {
        // The entry must be stored first, as the matrix is filled from what the database holds at
        // that moment.
        add_entry(here.db, entry_of("15/06/2026", std::move(lines)));
        work_out("01/06/2026", "30/06/2026");
    }
    Decimal national(int heading) const {
        for (const BalanceMatrix::Row& row : matrix.rows)
            if (row.heading == heading) return row.balances.national;
        // A missing heading is refused instead of counting as 0, so a test that expects 0 also
        // proves that the row exists.
        refuse("No such row");
    }

    Lines balance_sheet(const Text& currency) {
        resr1(ws, from, to, currency, 1, 999, screen, matrix, headings);
        return body(152);
    }
    Lines income_statement(const Text& currency) {
        resr2(ws, from, to, currency, 1, 999, screen, matrix, headings);
        return body(152);
    }
    Lines analytic(const Text& currency, const Text& kind) {
        rbalana(ws, from, to, 1, 999, matrix, headings, currency, kind, screen);
        return body(164);
    }
    static Lines totals(Lines lines) {
        std::erase_if(lines, [](const Text& line) { return !line.startsWith("TOTAL"); });
        return lines;
    }
};

TEST_F(Statements, TheMatrixAddsOnceToEachLevelThatExists) {
    // Code 405030012 has a zero sub-chapter, so its chapter and sub-chapter are both 400000000,
    // which must take the -100 once. Its fourth level, 405030000, is not in the chart and has to
    // be skipped without stopping the others.
    here.db.insert_all(rubros, {{405'000'000, "SIN SUBCAPITULO"}, {405'030'012, "SIN SUBRUBRO"}});
    here.db.insert(imputa, {450, 405'030'012});
    only_in_june({debit(101, 100), credit(450, 100)});

    for (const int heading : {100'000'000, 110'000'000, 110'100'000, 110'101'000, 110'101'001})
        EXPECT_EQ(national(heading), 100) << heading;
    for (const int heading : {400'000'000, 405'000'000, 405'030'012}) EXPECT_EQ(national(heading), -100) << heading;
    EXPECT_EQ(national(410'000'000), 0);
    EXPECT_EQ(headings, 39);
}

TEST_F(Statements, TheMatrixFollowsBranchesAndClosing) {
    work_out("01/01/2026", "28/02/2026", "N", 2);
    EXPECT_EQ(national(100'000'000), 12'000);
    work_out("01/01/2025", "31/12/2025", "N");
    EXPECT_EQ(national(100'000'000), 48'000);
    // With the closing entry included, the assets of 2025 come back to zero.
    work_out("01/01/2025", "31/12/2025", "S");
    EXPECT_EQ(national(100'000'000), 0);
}

TEST_F(Statements, TheMatrixHolds998Headings) {
    // The chart is filled up to 998 headings, the most for which balances are worked out.
    std::vector<Rubros> more;
    while (more.size() + headings < 998) more.push_back({900'000'000 + static_cast<int>(more.size())});
    here.db.insert_all(rubros, more);
    work_out("01/01/2026", "28/02/2026");
    EXPECT_EQ(headings, 998);
    EXPECT_EQ(national(100'000'000), 65'499.50_d);

    // Two more make 1000 headings, but the count stops at 999, the sign for too many, and the
    // balances stay at zero.
    here.db.insert_all(rubros, {{990'000'000}, {991'000'000}});
    work_out("01/01/2026", "28/02/2026");
    EXPECT_EQ(headings, 999);
    EXPECT_EQ(national(100'000'000), 0);
}

TEST_F(Statements, AssetsEqualLiabilitiesEquityAndTheIncomeStatementsResult) {
    // The sheet balances in both currencies: 10,000.00 + 48,000.00 + 7,499.50 = 65,499.50, and
    // 300.00 + 1,200.00 + 179.99 = 1,679.99. The result in it is the last line of the income
    // statement, 16,000.00 - 6,000.00 - 2,500.50.
    EXPECT_THAT(
        balance_sheet("G"),
        ElementsAre("ACTIVO", "ACTIVO CORRIENTE", "DISPONIBILIDADES", "CAJA Y BANCOS | 44,499.50 | 1,129.99",
                    "CREDITOS", "DEUDORES | 7,000.00 | 200.00", "BIENES DE CAMBIO", "EXISTENCIAS | 14,000.00 | 350.00",
                    "TOTAL  ACTIVO | 65,499.50 | 1,679.99", "PASIVO", "PASIVO CORRIENTE", "DEUDAS COMERCIALES",
                    "ACREEDORES | 10,000.00 | 300.00", "TOTAL  PASIVO | 10,000.00 | 300.00", "PATRIMONIO",
                    "PATRIMONIO NETO", "APORTES Y RESERVAS", "CAPITAL Y RESULTADOS | 48,000.00 | 1,200.00",
                    "TOTAL DEL PATRIMONIO | 48,000.00 | 1,200.00", "TOTAL RESULTADO DEL EJERCICIO | 7,499.50 | 179.99",
                    "TOTAL PASIVO Y PATRIMONIO | 65,499.50 | 1,679.99"));
    EXPECT_THAT(
        income_statement("G"),
        ElementsAre("GANANCIAS", "INGRESOS OPERATIVOS", "VENTAS", "VENTAS LOCALES | 16,000.00 | 380.00",
                    "TOTAL  GANANCIAS | 16,000.00 | 380.00", "PERDIDAS", "EGRESOS OPERATIVOS", "COSTOS",
                    "COSTO DE LO VENDIDO | -6,000.00 | -150.00", "GASTOS", "GASTOS DEL LOCAL | -2,500.50 | -50.01",
                    "TOTAL  PERDIDAS | -8,500.50 | -200.01", "TOTAL GANANCIAS Y PERDIDAS | 7,499.50 | 179.99"));
    EXPECT_EQ(balance_sheet("N").back(), "TOTAL PASIVO Y PATRIMONIO | 65,499.50");
    EXPECT_EQ(analytic("N", "P").back(), "Cálculo de Resultado del Ejercicio | 7,499.50");
    EXPECT_EQ(analytic("D", "P").back(), "Cálculo de Resultado del Ejercicio | 179.99");
}

TEST_F(Statements, ForeignCurrencyHasNoGrandTotal) {
    EXPECT_THAT(balance_sheet("E"), ElementsAre("ACTIVO", "ACTIVO CORRIENTE", "DISPONIBILIDADES",
                                                "CAJA Y BANCOS | 100.00", "TOTAL  ACTIVO | 100.00"));
    EXPECT_TRUE(here.printer.last().contains("D e s c r i p c i ó n | Moneda Ext."));

    // A sale with a foreign amount alone: the statement ends at the chapter's total, with no line
    // for the overall result.
    only_in_june({credit(401, 0, 0, 5)});
    EXPECT_EQ(income_statement("E").back(), "TOTAL  GANANCIAS | 5.00");
}

TEST_F(Statements, WithoutLiabilitiesTheAssetsStayApart) {
    // In 2025 there is no liability chapter between assets and equity. The last total must be
    // 40,000.00 + 8,000.00 and must not take in the 48,000.00 of assets.
    work_out("01/01/2025", "31/12/2025");
    EXPECT_THAT(totals(balance_sheet("N")),
                ElementsAre("TOTAL  ACTIVO | 48,000.00", "TOTAL DEL PATRIMONIO | 40,000.00",
                            "TOTAL RESULTADO DEL EJERCICIO | 8,000.00", "TOTAL PASIVO Y PATRIMONIO | 48,000.00"));
}

TEST_F(Statements, AChapterThatAddsUpToZeroIsClosedLikeAnyOther) {
    here.db.insert_all(rubros, {{600'000'000, "OTROS"}, {610'101'000, "VARIOS"}});
    here.db.insert(imputa, {601, 610'101'001});
    // The losses cancel out at 30 - 30, yet their chapter still gets a total of 0.00 before the
    // next one starts. The whole is 100 + 0 - 100 = 0.
    only_in_june({credit(401, 100), debit(501, 30), credit(502, 30), debit(601, 100)});
    EXPECT_THAT(totals(income_statement("N")),
                ElementsAre("TOTAL  GANANCIAS | 100.00", "TOTAL  PERDIDAS | 0.00", "TOTAL  OTROS | -100.00",
                            "TOTAL GANANCIAS Y PERDIDAS | 0.00"));
}

TEST_F(Statements, DollarsCountWithoutANationalBalance) {
    only_in_june({debit(110, 0, 5), credit(401, 0, 5)});
    EXPECT_THAT(totals(balance_sheet("D")), ElementsAre("TOTAL  ACTIVO | 5.00", "TOTAL RESULTADO DEL EJERCICIO | 5.00",
                                                        "TOTAL PASIVO Y PATRIMONIO | 5.00"));
    EXPECT_THAT(income_statement("G"), Contains("VENTAS LOCALES | 0.00 | 5.00"));
    // The same entry in national money has nothing to list, so the closing line stands alone.
    EXPECT_THAT(balance_sheet("N"), ElementsAre("TOTAL PASIVO Y PATRIMONIO | 0.00"));
}

TEST_F(Statements, AHeadingDeletedSinceTheMatrixIsPassedOver) {
    // The matrix was worked out by the fixture and still has this heading. Its 7,000.00 drops out
    // of the assets along with its row: 65,499.50 - 7,000.00 = 58,499.50.
    here.db.remove(rubros, 110'201'000);
    EXPECT_THAT(balance_sheet("N"), Contains("TOTAL  ACTIVO | 58,499.50"));
}

TEST_F(Statements, ACancelledStatementTotalsWhatItShows) {
    // The run stops after the cash row, so the assets total just that row, and no total of the
    // income statement follows.
    cancel_at_poll(4);
    pexpesr(ws, from, to, 1, 999, "N", matrix, headings, "", "", screen);
    EXPECT_THAT(totals(body(152)), ElementsAre("TOTAL  ACTIVO | 44,499.50", "TOTAL PASIVO Y PATRIMONIO | 0.00"));
}

TEST_F(Statements, BothTogetherAndExportedAreThoseOfThePrintouts) {
    Lines apart = balance_sheet("G");
    // Copies the income statement after the balance sheet, the order in which pexpesr prints the
    // two.
    std::ranges::copy(income_statement("G"), std::back_inserter(apart));
    pexpesr(ws, from, to, 1, 999, "G", matrix, headings, "", "", screen);
    EXPECT_EQ(body(152), apart);
    EXPECT_EQ(here.printer.last().find("Situación de Resultados en el", 2).left, 21);

    pexpesr(ws, from, to, 1, 999, "G", matrix, headings, csv(), "CSV", Output::file);
    const Lines rows = exported();
    ASSERT_EQ(rows.size(), apart.size() + 1);
    EXPECT_EQ(rows[0], "Estado,Rubro,Detalle,Moneda Nac.,Convertida");
    // Rows of the file are shifted by one for the header. Dropping the first two columns and the
    // empty cells, and the thousands commas of the printout, leaves the same text on both sides.
    for (std::size_t i = 0; i < apart.size(); ++i)
        EXPECT_EQ(rows[i + 1].section(u',', 2).split(u',', Qt::SkipEmptyParts).join(" | "), apart[i].remove(u','));
}

TEST_F(Statements, AnalyticBalanceByKind) {
    const Lines results = analytic("D", "R");
    ASSERT_EQ(results.size(), 13u);
    // The analytic balance keeps the sign of the books, so income is negative here where the
    // income statement shows 380.00.
    EXPECT_EQ(results.front(), "4,0,00,00,000 | GANANCIAS | -380.00");
    EXPECT_EQ(results.back(), "5,1,02,01,001 | ALQUILERES | 50.01");
    // The left edges grow with the level of the heading: a chapter stands at 120, an account at
    // 414.
    EXPECT_EQ(here.printer.last().find("PERDIDAS").left, 120);
    EXPECT_EQ(here.printer.last().find("ALQUILERES").left, 414);
    EXPECT_EQ(here.printer.last().document->paper(), fanfold);

    EXPECT_EQ(analytic("N", "G").size(), 36u);  // all but BANCO
    EXPECT_EQ(here.printer.last().page_count(), 5);

    here.ui.expect_box("No hay datos para imprimir");
    rbalana(ws, from, to, 1, 999, matrix, headings, "C", "G", screen);
}

TEST_F(Statements, AnalyticExportIsItsPrintout) {
    Lines printed = analytic("D", "P");
    pexbala(ws, from, to, 1, 999, matrix, headings, "D", "P", csv(), "CSV", Output::file);
    const Lines rows = exported();
    ASSERT_EQ(rows.size(), printed.size() + 1);
    EXPECT_EQ(rows[0], "Imputacion,Detalle,Capitulo,SubCapitulo,Rubro,SubRubro,Cuenta");
    EXPECT_EQ(rows[4], "110101000,CAJA Y BANCOS,0.00,0.00,0.00,1129.99,0.00");
    EXPECT_EQ(rows.back(), "0,Resultado del Ejercicio,179.99,,,,");
    // Each exported row has its amount in the column of its level and 0.00 in the others, so
    // removing the zeros gives the printed row. The loop stops before the last row, whose wording
    // differs and which is checked above.
    for (std::size_t i = 0; i + 1 < printed.size(); ++i) {
        QStringList cells = rows[i + 1].split(u',');
        cells.removeAll("0.00");
        EXPECT_EQ(cells.join(" | "), printed[i].remove(u','));
    }
}

TEST_F(Statements, AnalyticExportInThreeCurrencies) {
    // Names 302 as the account for the year's result, so the last row of the export carries that
    // account and its heading.
    here.db.insert(conaut, {preferences_key, year_result_slot, 302});
    // Puts a second account on the heading of 102. The row for that heading then shows 102.50 as
    // its account, next to the balance booked on 102.
    here.db.insert(imputa, {102.50_d, 110'101'002});
    pexbala3(ws, from, to, 1, 999, matrix, headings, "P", csv(), "CSV", Output::file);

    const Lines rows = exported();
    EXPECT_EQ(rows.at(0),
              "Imputacion,Rubro,Detalle,Cap_MN,Cap_DO,SubC_MN,SubC_DO,Rub_MN,Rub_DO,SubR_MN,SubR_DO,Cue_MN,Cue_MO,"
              "Cue_DO,Moneda");
    EXPECT_EQ(rows.at(1), "100000000,,ACTIVO,65499.50,1679.99,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,$");
    EXPECT_EQ(rows.at(6),
              "110101002,102.50,CAJA DOLARES,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,5000.00,100.00,100.00,U$S");
    EXPECT_EQ(rows.back(), "310101002,302.00,RESULTADOS ACUM.,7499.50,179.99,,,,,,,,,,");
}

}  // namespace
}  // namespace qev
