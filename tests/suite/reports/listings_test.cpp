/*
 * Runs the accounting listings over one small set of books and compares whole lines of what they
 * print or export. A run with screen is read back through printed() and one with file through
 * exported(); the balance files at the end take a file name instead. A result has to be read
 * before the next run replaces it. The same few entries feed all the tests, so a figure can be
 * followed from one listing to another: entry 8, for one, is 100.00 dollars against 5,000.00
 * pesos.
 */
#include <gmock/gmock.h>

#include <QDir>

#include "programs/accounting_reports.h"
#include "schema/chart.h"
#include "support/small_books_fixture.h"

namespace qev {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

// The entry of 10/03/2026 lies past this end, so the tests that need it pass a later date of their
// own.
const Date from = day("01/01/2026"), to = day("28/02/2026");
constexpr Output screen = Output::screen, file = Output::file;

struct JournalListings : SmallBooks {
    Lines printed() const { return here.printer.last().lines_below(132); }
};

TEST_F(JournalListings, TheJournalIsExportedAsItIsPrinted) {
    pediacon(ws, from, to, 4, 5, 2, 2, csv(), "CSV", file);
    EXPECT_THAT(exported(),
                ElementsAre("Asiento,Fecha,Diario,Sucursal,Renglon,Rubro,Descripcion,Debito_MN,Credito_MN,Debito_DA,"
                            "Credito_DA,Comprobante,Concepto,Suc_Renglon",
                            "7,2026-01-31,5,2,1,501.00,COSTO DE VENTAS,6000.00,0.00,150.00,0.00,,COSTO DE ENERO,2",
                            "7,2026-01-31,5,2,2,120.50,MERCADERIAS,0.00,6000.00,0.00,150.00,,COSTO DE ENERO,1"));
}

TEST_F(JournalListings, TheCashSheetNeverAddsTwoCurrencies) {
    riplacaj(ws, from, to, 1, 999, 1, 99, 1, 999, "S", screen);
    // Entry 8 is split between the two currencies, so neither total balances: the pesos show
    // 12,500.50 against 5,000.00 + 12,500.50 = 17,500.50, and the other side of the 5,000.00
    // stands under dollars as 100.00.
    EXPECT_THAT(printed(), ElementsAre("Día: 05/02/2026 - Moneda 1 PESOS",
                                       "8 | 2 | 2 | REC 31 | COBRANZA | 110.00 | DEUDORES PLAZA | 0.00 | 5,000.00",
                                       "9 | 1 | 1 | PAGOS | 101.00 | CAJA PESOS | 0.00 | 12,500.50",
                                       "9 | 1 | 1 | PAGOS | 201.00 | PROVEEDORES | 10,000.00 | 0.00",
                                       "9 | 1 | 1 | PAGOS | 502.00 | ALQUILERES | 2,500.50 | 0.00",
                                       "Total 05/02/2026 - Moneda 1 PESOS | 12,500.50 | 17,500.50",
                                       "Día: 05/02/2026 - Moneda 2 DOLARES",
                                       "8 | 2 | 2 | REC 31 | COBRANZA | 102.00 | CAJA DOLARES | 100.00 | 0.00",
                                       "Total 05/02/2026 - Moneda 2 DOLARES | 100.00 | 0.00"));
}

TEST_F(JournalListings, TheCashSheetByCashierCurrencyAndBranch) {
    here.db.remove(rubros, 110'201'001);  // a line without a currency is in pesos
    rplacaj(ws, from, to, 1, 999, 1, 1, 2, 2, "N", screen);
    // With N there is one net figure per account, debits less credits, so a credit of 5,000.00
    // prints as negative. The account just removed has no description left to print.
    EXPECT_THAT(printed(), ElementsAre("Día: 05/02/2026 - Moneda 1 PESOS", "110.00 | -5,000.00",
                                       "Total 05/02/2026 - Moneda 1 PESOS | -5,000.00"));

    // S exports line by line. Currencies start at 2 here, which leaves out the half of entry 8
    // that is in pesos.
    pexpcaj(ws, from, to, 2, 2, 2, 99, 1, 999, "S", csv(), "CSV", file);
    EXPECT_THAT(exported(),
                ElementsAre(testing::_, "2026-02-05,2,8,2,2,REC 31,COBRANZA,102.00,CAJA DOLARES,100.00,0.00"));
    // N exports one total per day, currency and account, under fewer columns.
    pexpcaj(ws, day("01/03/2026"), day("31/03/2026"), 1, 1, 1, 99, 1, 999, "N", csv(), "CSV", file);
    // The account removed above is still missing, hence the empty description of 110.00.
    EXPECT_THAT(exported(),
                ElementsAre("Fecha,Moneda,Rubro,Descripcion,Debitos,Creditos",
                            "2026-03-10,1,101.00,CAJA PESOS,1000.00,0.00", "2026-03-10,1,110.00,,0.00,1000.00"));
}

TEST_F(JournalListings, TheCashFlow) {
    const Date march = day("31/03/2026");
    rflucaj(ws, from, march, 1, 999, screen);
    // All in pesos, the dollar account too: its 100.00 dollars count as 5,000.00. Account 110.00
    // adds 5,000.00 of February and 1,000.00 of March, and over all accounts debits equal credits.
    EXPECT_THAT(printed(), ElementsAre("101.00 | CAJA PESOS | 1,000.00 | 12,500.50 | -11,500.50",
                                       "102.00 | CAJA DOLARES | 5,000.00 | 0.00 | 5,000.00",
                                       "110.00 | DEUDORES PLAZA | 0.00 | 6,000.00 | -6,000.00",
                                       "201.00 | PROVEEDORES | 10,000.00 | 0.00 | 10,000.00",
                                       "502.00 | ALQUILERES | 2,500.50 | 0.00 | 2,500.50",
                                       "Total | 18,500.50 | 18,500.50 | 0.00"));
    peflucaj(ws, from, march, 2, 2, csv(), "CSV", file);
    // The range 2 to 2 leaves entry 8 alone, so 110.00 falls from 6,000.00 to 5,000.00.
    EXPECT_THAT(exported(),
                ElementsAre("Rubro,Descripcion,Debitos,Creditos,Saldo", "102.00,CAJA DOLARES,5000.00,0.00,5000.00",
                            "110.00,DEUDORES PLAZA,0.00,5000.00,-5000.00"));

    // A long name for the heading account, to see that it is printed and exported without being
    // cut.
    here.db.walk(rubros).matching(110'101'000).set_all(&Rubros::nom_rubro, "CAJAS Y BANCOS DE LA REPUBLICA");
    pflucar(ws, from, march, 1, 999, "", "", screen);
    // The total joins 101.00 and 102.00: debits 1,000.00 + 5,000.00, credits 12,500.50, which
    // leaves -6,500.50.
    EXPECT_THAT(printed(),
                Contains("Total 1,1,01,01,000 CAJAS Y BANCOS DE LA REPUBLICA | 6,000.00 | 12,500.50 | -6,500.50"));
    pflucar(ws, from, march, 1, 999, csv(), "CSV", file);
    // Element 0 is the titles and 1 is account 101.00. The heading is quoted because its code
    // contains commas, and the last figure is the two accounts together: -11500.50 + 5000.00 =
    // -6500.50.
    EXPECT_EQ(exported()[2],
              "\"1,1,01,01,000 CAJAS Y BANCOS DE LA REPUBLICA\",102.00,CAJA DOLARES,5000.00,0.00,5000.00,-6500.50");
}

TEST_F(JournalListings, TheBalanceBySectorAndSection) {
    rbalsss(ws, from, to, 1, 999, 1, 1, 0, 999, "N", "S", screen);
    // Sector 1 alone takes in just part of the entries, so the general total need not come to
    // zero. Here it is 6,000.00 - 16,000.00 = -10,000.00.
    EXPECT_THAT(printed(), ElementsAre("Rubro: 401.00 VENTAS PLAZA",
                                       "1 CASA CENTRAL / 1 COMERCIAL / 2 REPARTO | 0.00 | 4,000.00 | -4,000.00",
                                       "2 SALTO / 1 COMERCIAL / 1 MOSTRADOR | 0.00 | 12,000.00 | -12,000.00",
                                       "Total 401.00 VENTAS PLAZA | 0.00 | 16,000.00 | -16,000.00",
                                       "Rubro: 501.00 COSTO DE VENTAS",
                                       "2 SALTO / 1 COMERCIAL / 1 MOSTRADOR | 6,000.00 | 0.00 | 6,000.00",
                                       "Total 501.00 COSTO DE VENTAS | 6,000.00 | 0.00 | 6,000.00",
                                       "Total general | 6,000.00 | 16,000.00 | -10,000.00"));

    // With N in the last choice the totals go by section instead of by account. Ranges that start
    // at 0 let in the lines with no sector or section, and with them the general total balances.
    rbalsss(ws, from, to, 1, 999, 0, 999, 0, 999, "N", "N", screen);
    EXPECT_THAT(printed(), Contains("Total 2 SALTO / 1 COMERCIAL / 1 MOSTRADOR | 6,000.00 | 12,000.00 | -6,000.00"));
    EXPECT_EQ(printed().back(), "Total general | 107,500.50 | 107,500.50 | 0.00");

    pexpbsss(ws, from, to, 1, 1, 0, 999, 1, 1, "D", csv(), "CSV", file);
    // D gives dollars: the rent of 2,500.50 pesos comes out as 50.01, at the same 50 to one as in
    // entry 8.
    EXPECT_THAT(exported(), ElementsAre("Sucursal,Sector,Seccion,Rubro,Descripcion,Debitos,Creditos,Saldo",
                                        "1,2,1,502.00,ALQUILERES,50.01,0.00,50.01"));
}

TEST_F(JournalListings, TheFileOfBalancesFollowsItsChoices) {
    pexpxsys(ws, 1, 2026, 2, 2026, ",", "A:\\QEV.TXT", "N", "N");
    EXPECT_THAT(exported("QEV.TXT"), Contains("410101001,1,2,\"VENTAS PLAZA\",0.00,4000.00,-4000.00"));
    pexpxsec(ws, 1, 2026, 2, 2026, ";", "QEV.TXT", 1, "S", "N");
    // With S the amounts are written without a decimal mark, in hundredths: 16,000.00 becomes
    // 1600000, and a zero is a bare 0.
    EXPECT_THAT(exported("QEV.TXT"), Contains("410101001;1;\"VENTAS PLAZA\";0;1600000;-1600000"));
    pexpxsec(ws, 2, 2026, 2, 2026, ".", "QEV.TXT", 2, "N", "N");
    // When the point separates the fields, the decimal mark turns into a comma; otherwise 2500.50
    // would read as two fields.
    EXPECT_THAT(exported("QEV.TXT"), Contains("510201001.1.\"ALQUILERES\".2500,50.0,00.2500,50"));

    pexpxnul(ws, 1, 2025, 12, 2025, ",", "QEV.TXT", "N", "N");
    // The exact match also shows that a run replaces the file: nothing is left of the 2026
    // balances written to the same name.
    EXPECT_THAT(exported("QEV.TXT"), ElementsAre("110101001,\"CAJA PESOS\",48000.00,0.00,48000.00",
                                                 "310101001,\"CAPITAL\",0.00,40000.00,-40000.00",
                                                 "410101001,\"VENTAS PLAZA\",0.00,8000.00,-8000.00"));
    pexpxnul(ws, 1, 2025, 12, 2025, ",", "QEV.TXT", "N", "S");
    // The last S brings in a debit of 8000.00 that the run before left out, and it takes the sales
    // of the year to zero.
    EXPECT_EQ(exported("QEV.TXT").back(), "410101001,\"VENTAS PLAZA\",8000.00,8000.00,0.00");
}

TEST_F(JournalListings, ADriveIsAFolderAndAFailureLeavesTheFileAsItWas) {
    const auto write = [&](int from_month) { pexpxnul(ws, from_month, 2026, 2, 2026, ",", "A:\\QEV.TXT", "N", "N"); };
    here.settings.set("drives/a", "salida");
    // The drive now points to a folder that does not exist yet, so this first write has to fail.
    EXPECT_THAT(failure_of([&] { write(1); }).toStdString(), StartsWith("No se pudo escribir el archivo"));

    QDir{here.folder.path()}.mkdir("salida");
    write(1);
    // From month 11 to month 2 of the same year runs backwards and is refused. The file must still
    // hold the ten lines of the write before.
    EXPECT_EQ(failure_of([&] { write(11); }), "Verificar Período");
    EXPECT_EQ(exported("salida/QEV.TXT").size(), 10u);
}

}  // namespace
}  // namespace qev
