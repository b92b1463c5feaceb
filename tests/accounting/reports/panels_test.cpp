/*
 * Drives the panels that ask for a report's options and checks which report program starts and
 * with what arguments. A Clerk fills in fields and presses buttons, while a Recorder stands in for
 * the named programs and adds one text per call, the name and arguments joined by commas, to a
 * shared list. The tests compare that list with the expected calls and also enter wrong values to
 * see which message stops the run. Programs have to be recorded before the panel is confirmed.
 */
#include <gmock/gmock.h>

#include "programs/accounting_reports.h"
#include "schema/accounting_preferences.h"
#include "support/clerk.h"
#include "support/recorder.h"
#include "support/small_books.h"

namespace qev {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ReportPanels : testing::Test {
    // The order of these members matters: recorder is built from clerk, and calls refers into
    // recorder.
    Clerk clerk;
    Recorder recorder{clerk};
    std::vector<Text>& calls = recorder.calls;

    ReportPanels() { store_small_books(clerk.db); }
};

TEST_F(ReportPanels, TheJournalBookIsOfOneJournalOrOfSeveral) {
    recorder.record(rdiario, rdiarvar, pediacon);
    // On 31/03/2024 the panel proposes the whole month before, 01/02 to 29/02/2024, so this date
    // tries a leap year and a day number that February lacks.
    clerk.clock.set(day("31/03/2024"));
    clerk.launch("wdiario").tab(7);
    clerk.fill("Diario", "2").fill("-", "4", 2).choose("Moneda", "Dolares USA").press("Impresora").press("Excel");

    EXPECT_THAT(calls, ElementsAre("rdiario,01/02/2024,29/02/2024,1,1,999,N,SCR",
                                   "rdiarvar,01/02/2024,29/02/2024,2,4,1,999,D,PRN",
                                   "pediacon,01/02/2024,29/02/2024,2,4,1,999,,MSE,FIL"));

    // Wrong values stay in place, which shows the order of the checks: period, branches, journals.
    // 6 to 4 is out of order, while 6 to 6 is in order but outside 1 to 5.
    clerk.fill("Diario", "6").confirm().expect_error("Verificar Rango Tipo de Diario");
    clerk.fill("-", "6", 2).confirm().expect_error("Tipo de Diario 1 a 5");
    clerk.fill("Diario", "0").fill("-", "5", 2).confirm().expect_error("Tipo de Diario 1 a 5");
    clerk.click("-", 1).key("F4").esc().confirm().expect_error("Verificar Rango de Sucursales");
    clerk.fill("Período", "01/03/2024").confirm().expect_error("Verificar Período");
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(ReportPanels, TheTrialBalanceIsInOneCurrencyOrGlobal) {
    recorder.record(rbalance, rbalavar, pbalanc, pbalava);
    // A single currency goes to rbalavar or pbalava with a letter for it; Global goes to rbalance
    // or pbalanc, whose calls carry no such letter.
    clerk.launch("wbalance").confirm().choose("Moneda", "Extranjera").press("Excel");
    clerk.choose("Moneda", "Global").click("Incluye Cierre").press("Impresora").press("Excel");

    EXPECT_THAT(
        calls,
        ElementsAre("rbalavar,01/01/2026,28/02/2026,1,999,N,N,SCR", "pbalava,01/01/2026,28/02/2026,1,999,N,E,,MSE,FIL",
                    "rbalance,01/01/2026,28/02/2026,1,999,S,PRN", "pbalanc,01/01/2026,28/02/2026,1,999,S,,MSE,FIL"));

    clerk.fill("-", "0", 1).confirm().expect_error("Verificar Rango de Sucursales");
    clerk.fill("-", "27/02/2026").confirm().expect_error("Verificar Período");
}

TEST_F(ReportPanels, TheDefaultPeriodInTheFirstMonthAndWithoutPreferences) {
    recorder.record(rbalavar, pexpxsys);
    // The month before would end ahead of the year's start, so January itself is proposed. Without
    // preferences there is no year start: the from-date is blank, and wexpxsec holds year 0 and
    // wants a month typed in.
    clerk.clock.set(day("10/01/2026"));
    clerk.launch("wbalance").confirm().esc();
    clerk.db.remove(conpre, preferences_key);
    clerk.launch("wbalance").confirm().esc();
    clerk.launch("wexpxsec").confirm().expect_error("Verificar Mes").fill("Mes", "1").confirm();

    EXPECT_THAT(calls,
                ElementsAre("rbalavar,01/01/2026,31/01/2026,1,999,N,N,SCR",
                            "rbalavar,  /  /    ,31/12/2025,1,999,N,N,SCR", "pexpxsys,1,0,12,2025,,,A:\\QEV.TXT,N,N"));
}

TEST_F(ReportPanels, TheCashSheet) {
    recorder.record(rplacaj, riplacaj, pexpcaj);
    clerk.launch("wplacaj").press("Confirmar");
    clerk.choose("Formato de Emisión", "Una Columna").choose("Detalle Documemtos", "Sólo Totales").press("Impresora");
    clerk.fill("Cajeros", "3").fill("Moneda", "2").press("Excel");

    EXPECT_THAT(calls, ElementsAre("riplacaj,16/03/2026,16/03/2026,1,999,1,99,1,999,S,SCR",
                                   "rplacaj,16/03/2026,16/03/2026,1,999,1,99,1,999,N,PRN",
                                   "pexpcaj,16/03/2026,16/03/2026,1,999,2,99,3,999,S,,MSE,FIL"));

    clerk.fill("-", "2", 3).confirm().expect_error("Verificar Rango de Cajeros");
    // The cashiers are still 3 to 2 here, so this message shows that currencies are checked first.
    clerk.click("-", 2).key("F4").enter().confirm().expect_error("Verificar Rango de Monedas");
}

TEST_F(ReportPanels, TheCashFlow) {
    recorder.record(rflucaj, peflucaj, pflucar);
    clerk.launch("wflucaj").confirm().press("Excel").click("Totales por SubRubro").press("Impresora").press("Excel");

    EXPECT_THAT(
        calls,
        ElementsAre("rflucaj,16/03/2026,16/03/2026,1,999,SCR", "peflucaj,16/03/2026,16/03/2026,1,999,,MSE,FIL",
                    "pflucar,16/03/2026,16/03/2026,1,999,,,PRN", "pflucar,16/03/2026,16/03/2026,1,999,,MSE,FIL"));
}

TEST_F(ReportPanels, TheBalanceBySector) {
    recorder.record(rbalsss, pexpbsss);
    clerk.launch("wbalsss").press("Confirmar").fill("Sectores", "2").fill("Secciones", "5").press("Excel");

    EXPECT_THAT(calls, ElementsAre("rbalsss,14/02/2026,16/03/2026,1,999,0,999,0,999,N,S,SCR",
                                   "pexpbsss,14/02/2026,16/03/2026,1,999,2,999,5,999,N,,MSE,FIL"));

    // Each mistake is added to the ones before it, so the messages come in the reverse order of
    // the checks: period, branches, sectors, sections.
    clerk.fill("-", "3", 3).confirm().expect_error("Verificar Rango de Secciones");
    clerk.fill("-", "1", 2).confirm().expect_error("Verificar Rango de Sectores");
    clerk.fill("-", "0", 1).confirm().expect_error("Verificar Rango de Sucursales");
    clerk.fill("-", "13/02/2026").confirm().expect_error("Debe Indicarse un Período");
}

TEST_F(ReportPanels, TheFileOfBalances) {
    recorder.record(pexpxsec, pexpxsys, pexpxnul);
    clerk.launch("wexpxsec").fill("Nombre de Archivo", "").confirm().expect_error("Verificar Nombre de Archivo");
    clerk.fill("Año", "2025", 1).confirm().expect_error("Verificar Año");
    clerk.fill("Mes", "13", 1).confirm().expect_error("Verificar Mes").esc();
    EXPECT_THAT(calls, IsEmpty());

    // Two choices pick the program: section and sector totals give pexpxsys, sector alone pexpxsec
    // with 1, section alone pexpxsec with 2, neither pexpxnul. The last two flags are the factor
    // of 100 and the closing. Leaving the last field with Tab starts the run as confirming does.
    clerk.launch("wexpxsec").choose("Separador de Campos", "Punto y Coma").confirm();
    clerk.fill("Nombre de Archivo", "b.txt").choose("Sección", "No").confirm();
    clerk.choose("Totaliza por Sector", "No").choose("Multiplica Importes X 100", "Si").confirm();
    clerk.choose("Sección", "Si").click("Incluye Cierre").tab();
    EXPECT_THAT(calls, ElementsAre("pexpxsys,1,2026,2,2026,;,A:\\QEV.TXT,N,N", "pexpxsec,1,2026,2,2026,;,B.TXT,1,N,N",
                                   "pexpxnul,1,2026,2,2026,;,B.TXT,S,N", "pexpxsec,1,2026,2,2026,;,B.TXT,2,S,S"));
}

}  // namespace
}  // namespace qev
