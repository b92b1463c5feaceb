// What each run does to the books.
#include <gmock/gmock.h>

#include "programs/journal_maintenance.h"
#include "schema/accounting_preferences.h"
#include "schema/chart.h"
#include "schema/currencies.h"
#include "schema/users.h"
#include "startup/workstation_claim.h"
#include "support/books.h"
#include "support/test_station.h"

namespace qev {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Calls the maintenance runs directly, without their panels, and checks the rows they leave. Each
// account N here is put under heading N x 10,000,000 by the fixture, so its first digit is its
// chapter. Tests post through add or add_sale, often spoil some rows, call a run, then read
// lines_of, compare dumps from books, or ask disagreements what no longer agrees. Mind the order
// of amounts: debit and credit take national, dollars, foreign, while lines_of prints national,
// foreign, dollars.
constexpr int till = 11, bank_dollars = 12, bank_euros = 13, stock = 14, debts = 21, capital = 31, result = 32,
              sales = 41, gain = 42, differences = 51, loss = 52;

class Runs : public testing::Test {
protected:
    Runs() {
        const auto account = [&](int code, int currency = national_currency, const char* restated = "N") {
            db.insert(rubros, {code * 10'000'000, "", currency, restated});
            db.insert(imputa, {code, code * 10'000'000});
        };
        for (const int code : {stock, capital, result, sales, gain, differences, loss}) account(code);
        // Peso accounts marked "S" are those that the dollar restatement revalues; the peso
        // accounts above are left alone by it.
        for (const int code : {till, debts}) account(code, national_currency, "S");
        account(bank_dollars, dollar_currency, "S");
        account(bank_euros, 3, "S");
        db.insert_all(conaut, {{0, difference_slot, differences}, {0, year_result_slot, result}});
        // last is declared further down, but it has its value by now, because member initialisers
        // run before the constructor's body.
        db.insert(cotiza, {dollar_currency, last, 40.5_d});
    }

    int add(const Text& date, std::vector<Linast> lines, int journal = general_journal, int number = 0) {
        Entry entry = entry_of(date, std::move(lines), journal);
        // With 0 the numerator gives the number. A given number is used as it stands and creates
        // no numerator row, so tests that number their entries insert that row themselves.
        entry.header.nro_asient = number;
        // The footer repeats the date, so the renumbering test can tell whether a footer stayed
        // with its header.
        entry.footer = {{.pie_concep = date}};
        return add_entry(db, entry);
    }
    int add_sale(const Text& date, Decimal amount, int journal = general_journal, int number = 0) {
        // The debit is in branch 1 and the credit in branch 2: the entry balances as a whole but
        // neither branch does alone, which the closing has to cope with.
        return add(date, {debit(till, amount, 1, amount), in_branch(2, credit(sales, amount, 1, amount))}, journal,
                   number);
    }

    // "branch code side national foreign dollars"
    std::vector<Text> lines_of(int number) {
        std::vector<Text> lines;
        // Whole amounts print without decimals, 10 and not 10.00, while 0.50 keeps them.
        const auto brief = [](Decimal amount) { return amount.exactly(0).value_or(amount).text(); };
        for (const Linast& line : db.walk(linast).matching(number))
            lines.push_back(Text{"%1 %2 %3 %4 %5 %6"}.arg(Text::number(line.rengsucu), brief(line.cod_imputa),
                                                          line.debe_haber, brief(line.imp_mn), brief(line.imp_me),
                                                          brief(line.dol_ajusta)));
        return lines;
    }
    std::vector<int> numbers() {
        std::vector<int> all;
        for (const Cabast& header : db.walk(cabast)) all.push_back(header.nro_asient);
        return all;
    }
    std::vector<Text> books() { return contents(db, {&cabast, &linast, &pieast, &cosame, &numast}); }

    TestStation here;
    Database& db = here.db;
    Workstation& ws = here.ws;
    const Date first = day("01/01/2024"), last = day("31/12/2024");
};

TEST_F(Runs, TotalsAreRecomputedWithinThePeriodOnly) {
    for (const char* date : {"09/01/2024", "10/01/2024", "20/03/2024", "21/03/2024"}) add_sale(date, 100);
    add("15/03/2024", {});
    // A lower-case d is still a credit: the balances go on agreeing with these lines, and only the
    // totals spoiled below are reported.
    db.walk(linast).where(&Linast::debe_haber, "H").set_all(&Linast::debe_haber, "d");
    db.rows(cabast).set_all(&Cabast::tda_haber, 9);

    precaca(ws, day("10/01/2024"), day("20/03/2024"));
    // Both ends of the period are included, so entries 2 and 3 are put right, as is the empty
    // entry 5. Entries 1 and 4 lie a day outside it.
    EXPECT_THAT(disagreements(db), ElementsAre("totals of 1", "totals of 4"));
    // The status line shows 10/01 and 15/03, is not renewed for 20/03, and is cleared at the end.
    EXPECT_THAT(here.ui.status_messages, ElementsAre("Fecha: 10/01/24", "Fecha: 15/03/24", ""));
    // A blank start leaves the period open at that end.
    precaca(ws, {}, last);
    EXPECT_THAT(disagreements(db), IsEmpty());
}

TEST_F(Runs, RebuildingAMonthKeepsTypedAmountsAndOtherMonths) {
    for (const char* date : {"29/02/2024", "01/03/2024", "31/03/2024"}) add_sale(date, 100);
    const Date march = day("31/03/2024");
    // Neither row has entries behind it. The one for stock holds a typed amount and must survive
    // the rebuilding; the one for debts holds nothing and is removed.
    db.insert_all(cosame, {{.cod_imputa = stock, .rubfecha = march, .rubipmc = 5}, {debts, march}});
    db.rows(cosame, {till}).set_all(&Cosame::rubipmd, 7);
    db.rows(cosame).set_all(&Cosame::rubmec, 9);

    presaco(ws, day("01/03/2024"));
    // The foreign credit spoiled in every row is put right for March alone.
    EXPECT_THAT(disagreements(db),
                ElementsAre("balance of 11.00 at 29/02/24 in 1", "balance of 41.00 at 29/02/24 in 2"));
    EXPECT_EQ(db.find(cosame, till, march, 1).value().rubipmd, 7);
    EXPECT_EQ(db.find(cosame, stock, march, 0).value().rubipmc, 5);
    EXPECT_FALSE(db.exists(cosame, debts));
}

TEST_F(Runs, AReplacementMovesExactlyTheRewrittenLinesAndLosesNoTypedAmount) {
    for (const char* date : {"09/01/2024", "10/01/2024", "15/03/2024", "20/04/2024", "21/04/2024"}) add_sale(date, 100);
    add("16/03/2024", {debit(stock, 30), credit(capital, 30)});
    db.insert_all(cosame, {{till, day("29/02/2024"), 1}, {till, day("31/03/2024"), 2}, {till, day("31/03/2024"), -8}});
    db.rows(cosame).set_all(&Cosame::rubipmd, 7);
    const std::vector<Text> before = books();
    // These three change nothing: an account replaced by itself, a period that ends before it
    // starts, and a blank period.
    premimpu(ws, till, till, first, last);
    premimpu(ws, till, stock, last, first);
    premimpu(ws, till, stock, {}, {});
    EXPECT_EQ(books(), before);

    premimpu(ws, till, stock, day("10/01/2024"), day("20/04/2024"));
    EXPECT_THAT(disagreements(db), IsEmpty());
    // Entries 2, 3 and 4 fall in the period and lose their till line. Those left are in 1 and 5,
    // whose numbers add up to 6.
    EXPECT_EQ(db.walk(linast, LINAIMFA).matching(till).sum(&Linast::nro_asient), 1 + 5);
    std::vector<Text> typed;
    for (const Cosame& row : db.walk(cosame).through(stock))
        typed.push_back(Text{"%1 %2 %3: %4"}
                            .arg(row.cod_imputa.text())
                            .arg(row.rubfecha.month())
                            .arg(row.sucucod)
                            .arg(row.rubipmd.text()));
    // March is left without till lines: branch 1's typed 7 joins the 7 that stock already had and
    // makes 14, and branch 2's goes over as it is. January and April still have till lines outside
    // the period, so their 7 stays with till and the new stock rows start at zero. February and
    // branch -8 are not touched.
    EXPECT_THAT(typed, ElementsAre("11.00 1 1: 7.00", "11.00 2 1: 7.00", "11.00 3 -8: 7.00", "11.00 4 1: 7.00",
                                   "14.00 1 1: 0.00", "14.00 3 1: 14.00", "14.00 3 2: 7.00", "14.00 4 1: 0.00"));
}

TEST_F(Runs, DeletionTakesOneJournalsPeriodAndLeavesGapsAndRowsOfZeros) {
    for (const char* date : {"09/01/2024", "10/01/2024", "15/02/2024", "20/03/2024", "21/03/2024"})
        add_sale(date, 100, sales_journal);
    add_sale("10/01/2024", 50, cash_journal);
    add("16/02/2024", {debit(stock, 5)}, sales_journal);
    // The deletion has to manage without the balance row of an entry it removes.
    db.remove(cosame, stock);

    pelxraas(ws, day("10/01/2024"), day("20/03/2024"), sales_journal);
    // Entries 2, 3, 4 and 7 go. Entry 1 is too early, 5 too late and 6 in another journal.
    EXPECT_THAT(numbers(), ElementsAre(1, 5, 6));
    EXPECT_THAT(disagreements(db), IsEmpty());
    // No entry of February remains, yet its balance row does.
    EXPECT_TRUE(db.exists(cosame, sales, day("29/02/2024"), 2));
    // The numerator is not wound back, so the numbers freed are not given again.
    EXPECT_EQ(db.find(numast, 0)->ult_asto, 7);
}

TEST_F(Runs, RenumberingGoesByDateAndCarriesLinesAndFooters) {
    // The amount equals the number, which lets each line show below which entry it came from. By
    // date the order is 8, 2, 1, 3, 5; entries 1 and 3 share a date and keep their order.
    for (const auto& [number, date] :
         {std::pair{1, "03/01/2024"}, {2, "02/01/2024"}, {8, "01/01/2024"}, {3, "03/01/2024"}, {5, "04/01/2024"}})
        add_sale(date, number, general_journal, number);
    db.insert(numast, {general_numerator, 20, 77});
    db.rows(cabast, {1}).set_all(&Cabast::annroas, 99);
    // These lines have no header, and both name 8 as their former number. They must not be taken
    // along when entry 8 becomes 1.
    db.insert_all(linast, {{.nro_asient = -8, .lnroasan = 8}, {.nro_asient = 6, .lnroasan = 8}});

    prenast(ws);
    std::vector<int> previous;
    for (const int number : numbers()) {
        const Entry entry = load_entry(db, number).value();
        const int old_number = previous.emplace_back(entry.header.nroasan);
        EXPECT_EQ(entry.lines.at(1).imp_mn, old_number);
        EXPECT_EQ(entry.lines.at(1).lnroasan, old_number);
        EXPECT_EQ(entry.footer.at(0).pnroasan, old_number);
        EXPECT_EQ(day(entry.footer.at(0).pie_concep), entry.header.fecha_asie);
    }
    EXPECT_THAT(numbers(), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(previous, ElementsAre(8, 2, 1, 3, 5));
    EXPECT_THAT(disagreements(db), ElementsAre("stray line of -8", "stray line of 6"));
    // The numerator drops from 20 to 5, the last number now in use, and its other column keeps 77.
    EXPECT_THAT(contents(db, {&numast}), ElementsAre("numast|0|5|77"));

    prenast(ws);
    EXPECT_EQ(db.find(cabast, 1)->nroasan, 1);
    // nroasan is rewritten at each renumbering, but annroas keeps its value once filled: entry 1
    // still shows 8 after going from 1 to 1, and the 99 has survived both runs.
    EXPECT_EQ(db.find(cabast, 1)->annroas, 8);
    EXPECT_EQ(db.find(cabast, 3)->annroas, 99);
}

// A workstation killed while it typed an entry notes it by number. The renumbering carries the note with its entry,
// so that the entry is dropped and the note names no other.
TEST_F(Runs, RenumberingCarriesTheNotesOfWorkstationsWithTheirEntries) {
    add_sale("01/01/2024", 100, general_journal, 8);
    db.insert(cabast, {.nro_asient = 3, .fecha_asie = day("02/01/2024")});
    add_sale("03/01/2024", 100, general_journal, 1);
    db.insert(numast, {general_numerator, 8});
    // By date, 8 becomes 1, 3 becomes 2 and 1 becomes 3. The note of CAJA5 follows its entry from
    // 3 to 2, that of CAJA6 names no entry and is cleared, and that of CAJA7 is of another kind
    // and keeps its 3.
    db.insert_all(login, {{.logiwkst = "CAJA5", .wkstdtip = entry_being_typed, .wkstdnro = 3},
                          {.logiwkst = "CAJA6", .wkstdtip = entry_being_typed, .wkstdnro = 9},
                          {.logiwkst = "CAJA7", .wkstdtip = "OTRO", .wkstdnro = 3}});

    prenast(ws);
    std::vector<Text> notes;
    for (const Login& row : db.walk(login))
        notes.push_back(row.logiwkst + u' ' + row.wkstdtip + u' ' + Text::number(row.wkstdnro));
    EXPECT_THAT(notes, testing::IsSupersetOf({"CAJA5 ASIENT 2", "CAJA6  0", "CAJA7 OTRO 3"}));
    // Entry 2 is the header without lines, so finishing the work of CAJA5 drops it.
    finish_what_was_left(ws, "CAJA5");
    EXPECT_THAT(numbers(), ElementsAre(1, 3));
    EXPECT_EQ(load_entry(db, 3)->header.nroasan, 1);
}

TEST_F(Runs, RenumberingRefusesWithoutANumeratorOrWhenStraysWouldBeAdopted) {
    add_sale("01/01/2024", 100, general_journal, 4);
    EXPECT_EQ(failure_of([&] { prenast(ws); }), "No existe el numerador de asientos");
    db.insert(numast, {general_numerator});
    // A footer of an entry 1 that does not exist: renumbering 4 to 1 would make it part of that
    // entry, so the run is refused. Strays above the last new number, like the line of 6 in the
    // earlier test, do not stop it.
    db.insert(pieast, {1, 1});
    EXPECT_EQ(failure_of([&] { prenast(ws); }), "No se puede renumerar: hay renglones del asiento 1, que no existe");
}

TEST_F(Runs, ARunWaitsForTheRowsThatAnotherWorkstationHolds) {
    add_sale("15/01/2024", 100);
    TestStation there{here.folder, "OTRO"};
    const auto wait_of = [&](const TableSchema& table, const Values& key, const std::function<void()>& run) {
        RecordLock held = there.db.try_lock(table, key);
        here.ui.waits.clear();
        // The other workstation lets go only once the run has begun to wait. If the run does not
        // wait at all, at(0) throws and the test fails.
        here.ui.on_wait = [&] { held.release(); };
        run();
        return here.ui.waits.at(0);
    };
    EXPECT_EQ(wait_of(cabast, {1}, [&] { precaca(ws, first, last); }), "CABAST reservado por otro");
    EXPECT_EQ(wait_of(cosame, {till, last, 1}, [&] { presaco(ws, first); }), "COSAME reservado por otro");
    EXPECT_EQ(wait_of(linast, {1, 1}, [&] { premimpu(ws, till, stock, first, last); }), "LINAST reservado por otro");
    EXPECT_EQ(wait_of(numast, {0}, [&] { prenast(ws); }), "NUMAST reservado por otro");
    // Comes last because it removes the only entry. The empty list below shows that the run
    // carried on after its wait.
    EXPECT_EQ(wait_of(cabast, {1}, [&] { pelxraas(ws, first, last, 1); }), "CABAST reservado por otro");
    EXPECT_THAT(numbers(), IsEmpty());
}

TEST_F(Runs, TheAdjustmentBalancesSmallDifferencesOfOpenDates) {
    const int locked = add("14/01/2024", {debit(till, 100), credit(sales, 99)});
    // Out by 10, exactly the tolerance, and dated on the lock date: both limits are still inside.
    const int at_the_limit = add("15/01/2024", {debit(till, 100, 2), credit(sales, 90, 2)});
    const int both_ways = add("15/02/2024", {debit(till, 100, 2.5_d), credit(sales, 101, 2)});
    // The pesos differ by 1 only, but the dollars by 10.01, and either one is enough to leave the
    // entry alone.
    const int too_far = add("15/02/2024", {debit(till, 100, 20), credit(sales, 99, 9.99_d)});
    const int other_journal = add("15/02/2024", {debit(till, 100), credit(sales, 99)}, cash_journal);
    db.insert(conpre, {.defecas = day("15/01/2024")});

    EXPECT_THAT(failure_of([&] { pajusasi(ws, first, last, 99, 0, 0, 1, 10, "ANA"); }).toStdString(),
                HasSubstr("Falta la imputación del ítem 12"));
    pajusasi(ws, first, last, differences, 3, 4, general_journal, 10, "ANA");
    for (const int untouched : {locked, too_far, other_journal}) EXPECT_EQ(lines_of(untouched).size(), 2);
    EXPECT_EQ(lines_of(at_the_limit).back(), "1 51 H 10 10 0");
    // The pesos lack a debit of 1 and the dollars a credit of 0.50. A line has a single side, so
    // two lines are added.
    EXPECT_THAT(lines_of(both_ways), ElementsAre(testing::_, testing::_, "1 51 D 1 1 0", "1 51 H 0 0 0.50"));
    const Linast added = db.find(linast, at_the_limit, 3).value();
    EXPECT_EQ(std::tie(added.cod_sector, added.cod_seccio, added.line_conce), std::tuple(3, 4, "Ajuste ANA"));
    EXPECT_THAT(disagreements(db), IsEmpty());
}

TEST_F(Runs, ForeignAccountsAreRestatedInPesosEachAtItsOwnRate) {
    add("10/01/2024", {debit(bank_dollars, 39'000, 1000, 1000), debit(bank_euros, 4'400, 110, 100),
                       in_branch(2, debit(bank_dollars, 410, 10, 10)), credit(capital, 43'810, 1120)});
    const auto restate = [&] { pcondifc(ws, first, last, last, last + 1); };
    EXPECT_EQ(failure_of(restate), "No hay cotización de la moneda 3 al 01/01/25");
    // Dated at the start of the year: a rate need not be of the day itself, the latest one before
    // it serves.
    db.insert(cotiza, {3, first, 43.1234_d});

    restate();
    // Branch 1 holds 1000 dollars, worth 40,500 against 39,000 booked, so 1500 to debit, and 100
    // euros, worth 4312.34 against 4400, so 87.66 to credit. The difference account takes the net
    // 1412.34. Branch 2 is settled apart: 10 dollars are worth 405 against 410.
    EXPECT_THAT(lines_of(2), ElementsAre("1 12 D 1500 0 0", "1 13 H 87.66 0 0", "1 51 H 1412.34 1412.34 0",
                                         "2 12 H 5 0 0", "2 51 D 5 5 0"));
    int found = 0;
    pbcoasdi(ws, last, found);
    EXPECT_EQ(found, 2);

    db.rows(conaut).remove_all();
    restate();
    // The rerun replaces its entry under the same number 2, even with the automatic accounts gone.
    EXPECT_THAT(numbers(), ElementsAre(1, 2));
    EXPECT_THAT(disagreements(db), IsEmpty());
}

TEST_F(Runs, PesoAccountsAreRestatedInDollarsAgainstGainsAndLosses) {
    add("10/01/2024", {debit(till, 8'100, 210), debit(stock, 4'050, 105), credit(debts, 12'150, 315)});

    prevbuyc(ws, first, last, last, last, {gain}, {loss});
    // At 40.5, the 8,100 pesos of till are worth 200 dollars against 210, a loss of 10, and the
    // 12,150 of debts 300 against 315, a gain of 15. Stock is also out by 5 but is not marked for
    // restatement.
    EXPECT_THAT(lines_of(2), ElementsAre("1 11 H 0 0 10", "1 21 D 0 0 15", "1 42 H 0 0 15", "1 52 D 0 0 10"));
    pelimas(ws, last, last, "D");
    prevbuyc(ws, first, last, last, last, {}, {loss});
    // With no gain account, the loss account takes the net of both, 15 - 10 = 5, to credit. The
    // entry is number 3, since the deleted 2 is not given again.
    EXPECT_THAT(lines_of(3), ElementsAre("1 11 H 0 0 10", "1 21 D 0 0 15", "1 52 H 0 0 5"));
    EXPECT_THAT(numbers(), ElementsAre(1, 3));
}

TEST_F(Runs, EachBranchClosesApartUnlessItBalancesOnlyWithAnother) {
    add("10/01/2024", {debit(till, 100, 3, 100), in_branch(2, credit(sales, 100, 3, 100))});
    // In branch 3, stock ends with 40 pesos to debit but 1 dollar to credit, and capital with the
    // opposite, so each needs two lines to be closed.
    add("10/01/2024", {in_branch(3, debit(stock, 40, 0, 40)), in_branch(3, credit(stock, 0, 1)),
                       in_branch(3, credit(capital, 40, -1, 40))});
    // Falls before the period, so its 7 pesos appear in none of the closing entries.
    add("31/12/2023", {debit(till, 7), credit(sales, 7)});

    pcieape(ws, first, last, last, last + 1);
    // The year's result is settled first, because the entries that close the balance sheet must
    // include what this one puts into 32.
    EXPECT_THAT(lines_of(4), ElementsAre("2 32 H 100 100 3", "2 41 D 100 100 3"));
    EXPECT_THAT(lines_of(5), ElementsAre("3 14 D 0 0 1", "3 14 H 40 40 0", "3 31 D 40 40 0", "3 31 H 0 0 1"));
    // Branches 1 and 2 balance only with each other, so they share one closing entry, while branch
    // 3 has its own. Entry 8 opens the new year with the same lines on opposite sides.
    EXPECT_THAT(lines_of(6), ElementsAre("1 11 H 100 100 3", "2 32 D 100 100 3"));
    EXPECT_THAT(lines_of(8), ElementsAre("1 11 D 100 100 3", "2 32 H 100 100 3"));
    EXPECT_EQ(db.find(cabast, 6)->fecha_asie, last);
    EXPECT_EQ(db.find(cabast, 8)->fecha_asie, last + 1);

    const std::vector<Text> closed = books();
    pcieape(ws, first, last, last, last + 1);
    // Even the entry numbers and the numerator come out the same.
    EXPECT_EQ(books(), closed);
}

TEST_F(Runs, TheClosingSaysWhatKeepsItFromBalancing) {
    const auto refusal = [&] { return failure_of([&] { pcieape(ws, first, last, last, last + 1); }).toStdString(); };
    add("10/01/2024", {debit(till, 100, 3), credit(sales, 100, 2)});
    EXPECT_THAT(refusal(), HasSubstr("0.00 en moneda nacional y 1.00 en dólares"));
    // Each step adds an obstacle without removing the earlier ones, so the messages also fix the
    // order of the checks: the chart first, then the result account, its chapter, and last the
    // balance in both currencies.
    db.rows(conaut).set_all(&Conaut::cod_imputa, gain);
    EXPECT_THAT(refusal(), HasSubstr("capítulos 1 a 3"));
    db.rows(conaut).remove_all();
    EXPECT_THAT(refusal(), HasSubstr("Falta la imputación del ítem 15"));
    db.remove(imputa, till);
    EXPECT_THAT(refusal(), HasSubstr("11.00 tiene saldo y no está en el plan"));
}

TEST_F(Runs, TheListOfDifferencesHeedsBranchesAndToleranceAndAddsBothCurrencies) {
    add("10/01/2024", {debit(till, 1000.50_d, 25), credit(sales, 1000, 26)});
    add("11/01/2024", {debit(till, 10.99_d), credit(sales, 10)});
    add("12/01/2024", {debit(till, 10), credit(sales, 12)});
    add("13/01/2024", {debit(till, 50)});
    add_sale("14/01/2024", 100);
    db.rows(cabast, {4}).set_all(&Cabast::csucucod, 3);

    // Covers branches 1 and 2 with a tolerance of 1. Entry 1 differs by only 0.50 in pesos but by
    // 1.00 in dollars, and reaching the tolerance in one currency is enough to be listed. Entry 2
    // stays below it with 0.99, and entry 4 is now in branch 3.
    rdifasi(ws, {}, last, 1, 2, 1, Output::screen);
    EXPECT_THAT(here.printer.last().lines_below(173),
                ElementsAre("10/01/2024 | 1 | 1 | 1 | 1,000.50 | 1,000.00 | 25.00 | 26.00", "0.50 | -1.00",
                            "12/01/2024 | 3 | 1 | 1 | 10.00 | 12.00 | 0.00 | 0.00", "-2.00 | 0.00",
                            "Total Diferencia | -1.50 | -1.00"));

    add("15/01/2024", {credit(sales, 50)});
    rdifasi(ws, day("13/01/2024"), last, 1, 3, 0, Output::screen);
    // Entries 4 and 6 take two lines each. Their differences, 50 and -50, cancel out, and no total
    // is printed. Entry 5 balances and is left out even with a tolerance of zero.
    EXPECT_EQ(here.printer.last().lines_below(173).size(), 4);
}

}  // namespace
}  // namespace qev
