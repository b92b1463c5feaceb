// The panels of the runs, and the sample company's year end.
#include <gmock/gmock.h>
#include <map>

#include "accounting/statements/balance_matrix.h"
#include "programs/accounting_preferences.h"
#include "programs/journal_maintenance.h"
#include "schema/accounting_preferences.h"
#include "schema/currencies.h"
#include "schema/site.h"
#include "schema/users.h"
#include "support/audit_trail.h"
#include "support/books.h"
#include "support/clerk.h"

namespace qev {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Today is 16/03/2026. There is a sale in dollars in February, and an earlier one that is out by a peso.
class Panels : public testing::Test {
protected:
    // Account N sits under heading N x 10,000,000, so 12 belongs to BANCO, which is kept in
    // dollars. Its 10 dollars were booked at 400 pesos and are worth 410 at the rate of 41, which
    // gives the exchange run something to post. Entry 2 is dated before entry 1, so a renumbering
    // has to swap them.
    Panels() {
        db.insert_all(rubros, {{110'000'000, "CAJA", 1, "S"},
                               {120'000'000, "BANCO", 2, "S"},
                               {310'000'000, "RESULTADO", 1, "N"},
                               {410'000'000, "VENTAS", 1, "N"},
                               {510'000'000, "DIFERENCIAS", 1, "N"}});
        for (const int code : {11, 12, 31, 41, 51}) db.insert(imputa, {code, code * 10'000'000});
        db.insert_all(conaut, {{0, difference_slot, 51}, {0, year_result_slot, 31}, {0, revaluation_loss_slot, 51}});
        db.insert(conpre, {.con_finali = day("31/12/2026"), .con_inicio = day("01/01/2027")});
        db.insert(cotiza, {dollar_currency, day("01/03/2026"), 41});
        add_entry(db, entry_of("20/02/2026", {debit(12, 400, 10, 10), credit(41, 400, 10)}));
        add_entry(db, entry_of("10/02/2026", {debit(11, 80, 2), credit(41, 79, 2)}));
    }
    void lock_until(const Text& date) { db.rows(conpre).set_all(&Conpre::defecas, day(date)); }
    // One lone credit supplies the missing peso: 80 against 79 + 1. Entry 2 stays lopsided, but
    // the accounts now add up to zero, which the closing insists on.
    void balance_the_books() { add_entry(db, entry_of("10/02/2026", {credit(41, 1)})); }
    Text period() const { return clerk.value("Período") + u' ' + clerk.value("-"); }

    Clerk clerk;
    Database& db = clerk.db;
};

TEST_F(Panels, TotalsProposeTheYearSoFarAndCloseAfterTheRun) {
    clerk.launch("wrecaca");
    // The proposal stops at the end of the last full month before today.
    EXPECT_EQ(period(), "01/01/2026 28/02/2026");
    // A start of 01/03 lies after the proposed end of 28/02 and is refused. The audit trail below
    // records only the attempt that ran.
    clerk.type("010326\t\t").expect_error("Verificar Período").type("010226\t\t");
    EXPECT_EQ(clerk.caption(), "");
    EXPECT_THAT(audit_trail(db), ElementsAre("Recalcula Asto. 01/02/26-28/02/26"));
}

TEST_F(Panels, AMonthIsRebuiltOnlyIfItEndsAfterTheLockDate) {
    lock_until("28/02/2026");
    // Confirmed as proposed, this rebuilds March, which ends after the lock date.
    clerk.launch("wresaco").confirm();
    clerk.fill("Mes", "13").confirm().expect_error("Verificar Mes");
    // February ends exactly on the lock date, and that is already too early.
    clerk.fill("Mes", "2").confirm().expect_error("Verificar Fecha de Bloqueo de Ingreso de Datos");
    clerk.fill("Año", "2051").confirm().expect_error("Verificar Año");
    EXPECT_THAT(audit_trail(db), ElementsAre("Recalcular Saldos Contables al 01/03/26"));
}

TEST_F(Panels, AReplacementNeedsTwoCodesOfLikeHeadingsAndNoAutomaticEntries) {
    clerk.launch("wremimpu").confirm().expect_error("No encontro Imputación Actual");
    clerk.fill("Imputación Actual", "41").confirm().expect_error("No encontro Nueva Imputación");
    // Heading 41 is not restated ("N") and 11 is ("S"), so they are not alike, although both are
    // in pesos. Heading 51 matches 41 in both respects.
    clerk.fill("Reemplazar Por", "11").confirm().expect_error("Remplazo denegado por incompatilidad entre rubros");
    // The period is left open at the start and ends on 15/02, so only entry 2, of 10/02, is
    // rewritten; entry 1 is of 20/02.
    clerk.fill("Reemplazar Por", "51").tab(2).type("150226\n").esc();
    EXPECT_EQ(db.find(linast, 2, 2)->cod_imputa, 51);

    // Answers that the sales circuit generates entries, which is enough on its own for the run to
    // be refused and the panel to close.
    clerk.stand_in(pgenera,
                   [](Workstation&, const Text& circuit, Text& answer) { answer = circuit == "VEN" ? "S" : "N"; });
    clerk.launch("wremimpu").confirm().expect_error("No Permite Remplazar estando instalado Compras o Ventas");
    EXPECT_EQ(clerk.caption(), "");
    EXPECT_THAT(audit_trail(db), ElementsAre("Reemplaza Imputación 41.00 por 51.00 período   /  /   - 15/02/26"));
}

TEST_F(Panels, DeletionNeedsAnSAndSomethingToDelete) {
    // Without the S the confirmation deletes nothing and both entries remain. With it, in lower
    // case too, the entry of 20/02 goes and that of 10/02, before the period, stays.
    clerk.launch("welxraas").type("150226").confirm();
    EXPECT_EQ(db.rows(cabast).count(), 2);
    clerk.fill("Pulse 'S' para Confirmar ->", "s").enter();
    EXPECT_EQ(db.rows(cabast).count(), 1);
    // The same period is now empty, which is reported as an error and leaves no second line in the
    // audit trail.
    clerk.confirm().expect_error("No encontro Rango Solicitado");
    EXPECT_THAT(audit_trail(db), ElementsAre("Elimina Astos.15/02/26-16/03/26 TD 1"));
}

TEST_F(Panels, RenumberingClosesWhateverComesOfIt) {
    const auto renumber = [&]() -> Clerk& { return clerk.launch("wrenast").choose("Confirme", "Si").confirm(); };
    // Confirming without choosing "Si" just closes the panel.
    EXPECT_EQ(clerk.launch("wrenast").confirm().caption(), "");
    db.insert_all(sisimp, {{0, "CON"}, {0, "STK"}});
    renumber().expect_error("No se permite renumerar, tiene comprobantes asociados de otros sistemas");
    // With "CON" alone left the renumbering is no longer refused on this ground, so the next
    // obstacle, the absent numerator, comes to light.
    db.remove(sisimp, 0, "STK");
    db.rows(numast).remove_all();
    EXPECT_EQ(renumber().expect_error("No existe el numerador de asientos").caption(), "");
    EXPECT_THAT(audit_trail(db), IsEmpty());

    db.insert(numast, {general_numerator});
    EXPECT_EQ(renumber().caption(), "");
    // Entry 2 is of 10/02 and entry 1 of 20/02, so the former 2 becomes 1.
    EXPECT_EQ(db.find(cabast, 1)->nroasan, 2);
    EXPECT_THAT(audit_trail(db), ElementsAre("Renumerar Asientos"));
}

// Its first write of the headers runs until Esc stops it. Past its first second the status line says so; Esc is pressed
// only then. Once the panel has closed, the status line still says that the run was left, and it was undone whole.
TEST_F(Panels, ARenumberingLeftWithEscSaysSoOnceClosedAndIsUndone) {
    // The triggers below would otherwise block for minutes or for good if Esc were not heeded.
    fails_if_it_hangs_for(std::chrono::seconds{60});
    if (db.is_file()) {
        // The recursion has no end, so max(n) never returns. It is put in a view because SQLite
        // does not accept WITH inside a trigger.
        db.execute(
            "CREATE VIEW endless AS WITH RECURSIVE up(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM up)"
            " SELECT n FROM up");
        db.execute("CREATE TRIGGER endless AFTER UPDATE ON cabast BEGIN SELECT max(n) FROM endless; END");
    } else {
        // Sleeps far longer than the 60 seconds allowed above. The null it returns is ignored,
        // since the trigger fires after the row is written.
        db.execute(
            "CREATE FUNCTION endless() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN PERFORM pg_sleep(600); RETURN NULL;"
            " END $$");
        db.execute("CREATE TRIGGER endless AFTER UPDATE ON cabast FOR EACH ROW EXECUTE FUNCTION endless()");
    }
    // The audit trail is included, so a cancelled run may not leave its line there either.
    const auto books = [&] { return contents(db, {&cabast, &linast, &pieast, &numast, &audito}); };
    const std::vector<Text> before = books();
    bool told = false;
    // Presses Esc once, at the first poll that finds the long-run message on the status line. From
    // then on told keeps it from being pressed again.
    clerk.ui.on_escape_poll = [&] {
        if (told || clerk.status() != "Procesando en la base de datos... (Esc cancela)") return false;
        return told = true;
    };
    clerk.launch("wrenast").choose("Confirme", "Si").confirm().expect_question("Cancela el programa (S/N)?").yes();
    EXPECT_TRUE(told);
    EXPECT_EQ(clerk.caption(), "");
    EXPECT_EQ(clerk.status(), "Programa cancelado por el usuario");
    EXPECT_EQ(books(), before);
}

TEST_F(Panels, TheListOfDifferencesRepeatsTheLastOutputChosen) {
    clerk.launch("wdifasi");
    EXPECT_EQ(period(), "01/02/2026 28/02/2026");
    EXPECT_EQ(clerk.confirm().printer.last().output, Output::screen);
    // The printer is pressed while the end date is blank, so nothing is printed, but the choice is
    // kept: the next valid confirmation goes to the printer and not to the screen.
    clerk.fill("-", "").press("Impresora").expect_error("Debe Indicarse Fecha Final");
    clerk.fill("-", "310126").confirm().expect_error("Error en el Período");
    EXPECT_EQ(clerk.fill("-", "280226").confirm().printer.last().output, Output::printer);
}

TEST_F(Panels, TheAdjustmentChecksItsValuesInOrder) {
    lock_until("31/01/2026");
    clerk.launch("wajusasi");
    EXPECT_EQ(clerk.value("Rubro"), "DIFERENCIAS");
    // A start on the lock date itself is refused here.
    clerk.fill("Período", "310126").confirm().expect_error("Verificar Fecha de Bloqueo de Ingreso de Datos");
    clerk.fill("Período", "010326").confirm().expect_error("Verificar Período").fill("Período", "010226");
    clerk.fill("Diferencia Máxima", "0").confirm().expect_error("La Diferecia debe ser mayot a cero");
    // The entry is out by exactly 1, the maximum given, and is still adjusted: its credit total
    // goes from 79 to 80.
    clerk.fill("Diferencia Máxima", "1").enter().esc();
    EXPECT_EQ(db.find(cabast, 2)->tmn_haber, 80);
    EXPECT_THAT(audit_trail(db), ElementsAre("Ajusta Asientos del 01/02/26 - 28/02/26 Diario 1"));

    db.remove(conaut, 0, difference_slot);
    clerk.launch("wajusasi").confirm().expect_error("No Existe Imputación - Ver Ayuda");
}

TEST_F(Panels, TheYearEndNeedsAPeriodThatEndsWithAMonth) {
    for (const auto& [program, message] :
         {std::pair{"wcondifc", "Verificar Período"}, {"wcieape", "Verificar Fecha de Asiento"}}) {
        clerk.launch(program);
        EXPECT_EQ(period(), "01/01/2026 31/12/2026");
        // 30/12/26 is not the end of a month. 31/12/25 is one, but comes before the start of the
        // period.
        for (const char* to : {"301226", "311225"}) clerk.fill("-", to).confirm().expect_error(message);
        clerk.fill("-", "").fill("Período", "").confirm().expect_error(message).esc();
    }
}

TEST_F(Panels, AYearEndThatCannotBeRedoneKeepsTheEarlierOneAndStaysOpen) {
    balance_the_books();
    clerk.launch("wcieape").confirm();
    // Taken after the first closing. Redoing a year end replaces its earlier entries, so a refusal
    // must leave those entries, the balances and the audit trail as they were.
    const auto books = [&] { return contents(db, {&cabast, &linast, &cosame, &audito}); };
    const std::vector<Text> closed = books();

    db.rows(cotiza).remove_all();
    // The rate is looked for on the day after the period, the date of the opening.
    clerk.launch("wcondifc").confirm().expect_error("No hay cotización de la moneda 2 al 01/01/27");
    EXPECT_EQ(clerk.caption(), "Asiento Dif.Cambio y Dev.Mone.");
    db.remove(conaut, 0, year_result_slot);
    clerk.esc().launch("wcieape").confirm().expect_error(
        "Falta la imputación del ítem 15 de asientos automáticos, en las preferencias de contabilidad");
    EXPECT_EQ(clerk.caption(), "Cierre y Apertura de Cuentas");
    EXPECT_EQ(books(), closed);
}

TEST_F(Panels, ExchangeDifferencesRedoneAfterTheClosingLeaveItOut) {
    balance_the_books();
    clerk.launch("wcieape").confirm();
    const std::vector<Text> balances = contents(db, {&cosame});
    clerk.launch("wcondifc").confirm();
    // There are still two, so the rerun replaced the restatements that the closing had made. Had
    // it counted the closing entries, it would have seen accounts already emptied and the balances
    // below would differ.
    EXPECT_EQ(db.walk(cabast).where(&Cabast::asto_actua, "D").count(), 2);
    EXPECT_EQ(contents(db, {&cosame}), balances);
}

TEST_F(Panels, ARunThatFailsAtAnyWriteLeavesTheBooksUntouched) {
    // The order matters: wajusasi supplies the missing peso before the year end, which needs books
    // that balance. The two year-end runs come twice, because the second time they also have to
    // remove their earlier entries. The deletion comes last, since it takes everything.
    const std::pair<const char*, const char*> runs[]{
        {"wrecaca", ""},
        {"wresaco", "2"},
        {"wremimpu", "41\t51\t\t280226"},
        {"wrenast", "s"},
        {"wajusasi", ""},
        {"wcondifc", ""},
        {"wcondifc", ""},
        {"wcieape", ""},
        {"wcieape", ""},
        {"welxraas", "010126\t311226\t\ts"},
    };
    // Spoils the totals and the balances, so that the first two runs have something to rewrite.
    db.rows(cabast).set_all(&Cabast::tmn_debe, 0);
    db.rows(cosame).set_all(&Cosame::rubmnd, 0);
    for (const auto& run : runs) {
        SCOPED_TRACE(run.first);
        const auto attempt = [&] {
            clerk.launch(run.first).type(run.second).confirm();
            // The box appears only when a write was made to fail; the attempt that succeeds has
            // none.
            if (clerk.box()) clerk.expect_error("Disco lleno");
            // A run that failed may leave its panel open, and the next launch must not start on
            // top of it.
            if (!clerk.caption().isEmpty()) clerk.esc();
        };
        EXPECT_GE(fail_each_write(db, attempt), 3);
    }
    EXPECT_THAT(disagreements(db), IsEmpty());
}

// What the statements are printed from, by heading.
std::map<int, Amounts> statement_figures(Workstation& ws, const Text& from, const Text& to, const Text& with_closing) {
    KeptMatrix kept;
    kept.renew(ws, {day(from), day(to), 1, 999}, with_closing);
    std::map<int, Amounts> figures;
    // Headings divisible by 1000 and rows of zeros are dropped, so that two results compare equal
    // whether or not an emptied heading still has a row. A heading such as 110,000,000 of the
    // fixture above would be left out.
    for (const auto& [heading, balances] : kept.matrix.rows)
        if (heading % 1000 != 0 && balances != Amounts{}) figures[heading] = balances;
    return figures;
}

TEST(SampleCompany, ClosesItsYearAndOpensTheNext) {
    Clerk clerk;
    Database& db = clerk.db;
    set_up(clerk.ws);
    ASSERT_TRUE(load_sample(clerk.ws));
    const auto heading_of = [&](Decimal code) { return db.find(imputa, code).value().cod_rubro; };
    const auto year = [&](const Text& closing) {
        return statement_figures(clerk.ws, "01/01/2026", "31/12/2026", closing);
    };
    // Taken before the closing; the restatements that the closing posts are added to it below.
    std::map<int, Amounts> expected = year("N");

    clerk.launch("wcieape").confirm();
    EXPECT_THAT(audit_trail(db),
                ElementsAre("Dif.Cam. y Dev.Mon.01/01/26-31/12/26", "Cierre y Apertura01/01/26-31/12/26"));
    // With the closing entries counted, every heading ends the year at zero.
    EXPECT_THAT(year("S"), IsEmpty());

    const auto restatements = db.walk(cabast, CABAFEAS).matching(day("31/12/2026")).where(&Cabast::asto_actua, "D");
    ASSERT_EQ(restatements.count(), 2);
    for (const Cabast& entry : restatements) {
        for (const Linast& line : db.walk(linast).matching(entry.nro_asient)) {
            const Amounts amounts{line.imp_mn, line.imp_me, line.dol_ajusta};
            // Balances are debits less credits, so a credit line goes in with its sign turned.
            expected[heading_of(line.cod_imputa)] += is_debit(line) ? amounts : -amounts;
        }
    }
    // A restatement can bring a heading to zero, and statement_figures leaves such headings out.
    std::erase_if(expected, [](const auto& figure) { return figure.second == Amounts{}; });
    EXPECT_EQ(year("N"), expected);

    std::map<int, Amounts> opening;
    const int result = heading_of(db.find(conaut, 0, year_result_slot)->cod_imputa);
    // Only balance sheet headings open the new year under their own name; every later chapter is
    // gathered into the heading of the year's result.
    for (const auto& [heading, balances] : expected)
        opening[chapter_of(heading) > last_balance_sheet_chapter ? result : heading] += balances;
    // The result is carried in pesos, and its lines repeat the peso amount as the foreign one. The
    // sum of the gathered headings would bring in amounts of other currencies.
    opening[result].foreign = opening[result].national;
    EXPECT_EQ(statement_figures(clerk.ws, "01/01/2027", "31/01/2027", "N"), opening);
    for (const Cabast& entry : db.walk(cabast, CABAFEAS).from(day("31/12/2026")))
        EXPECT_EQ(std::tie(entry.tmn_debe, entry.tda_debe), std::tie(entry.tmn_haber, entry.tda_haber));

    const std::vector<Text> balances = contents(db, {&cosame});
    clerk.launch("wcieape").confirm();
    EXPECT_EQ(contents(db, {&cosame}), balances);
    // The second closing adds one line to the audit trail, where the first added two.
    EXPECT_EQ(audit_trail(db).size(), 3);
    EXPECT_THAT(disagreements(db), IsEmpty());
}

}  // namespace
}  // namespace qev
