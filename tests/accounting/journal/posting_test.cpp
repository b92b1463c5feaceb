// The posting service, and the procedures that stand on it.
#include <gmock/gmock.h>
#include <random>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

#include "accounting/journal/exchange_rates.h"
#include "programs/journal.h"
#include "schema/accounting_preferences.h"
#include "schema/chart.h"
#include "schema/folders.h"
#include "schema/menus.h"
#include "schema/premises.h"
#include "schema/suite.h"
#include "schema/users.h"
#include "support/books.h"
#include "support/test_station.h"

namespace qev {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Puts journal entries through adding, changing, reversing and deleting, and checks that the
// entries, the monthly balances in cosame and the numerator in numast stay in step. Tests in the
// fixture post with add_sale, read back with stored, and compare dumps from books where nothing
// may have changed. TearDown then asks disagreements about the books left behind, so a test can
// fail on a wrong balance it never mentions. Outside the fixture, RandomClerk mixes the same
// operations in four forked processes over one folder, and the last test reconciles their logs
// with the entries that remain.
class Posting : public testing::Test {
protected:
    int add_sale(const Text& date = "15/03/2024") {
        Entry sale = entry_of(date, {debit(1201, 122, 3.05_d, 122), credit(4101, 100, 2.5_d, 100),
                                     in_branch(2, credit(2301, 22, 0.55_d, 22))});
        // A blank side counts as a credit: the first test expects a credit total of 122, which is
        // 100 + 22 with this line included.
        sale.lines.back().debe_haber = "";
        sale.footer = {{.pie_concep = "Venta"}, {.pie_concep = "al contado"}};
        return add_entry(db, sale);
    }
    Entry stored(int number) { return load_entry(db, number).value(); }
    std::vector<Text> books() { return contents(db, {&cabast, &linast, &pieast, &cosame, &numast}); }
    void TearDown() override { EXPECT_THAT(disagreements(db), IsEmpty()); }

    // Must stay above db, which is a reference into it, because members are initialised in the
    // order they are declared.
    TestStation here;
    Database& db = here.db;
};

TEST_F(Posting, AnEntryCountsInTheMonthOfItsHeaderAndTheBranchOfEachLine) {
    EXPECT_EQ(add_sale("01/02/2024"), 1);
    EXPECT_EQ(add_sale("29/02/2024"), 2);

    const Entry entry = stored(2);
    EXPECT_EQ(entry.header.tmn_haber, 122);
    EXPECT_EQ(entry.header.tda_debe, 3.05_d);
    EXPECT_EQ(entry.footer.at(1).pie_concep, "al contado");
    // Two sales of three lines share three rows, as a row stands for one account, month and
    // branch.
    EXPECT_EQ(db.rows(cosame).count(), 3);
    // The row is keyed by the last day of the month. Both sales put 0.55 dollars into branch 2,
    // hence 1.10, though the header itself is not of that branch's making.
    EXPECT_EQ(db.find(cosame, 2301, day("29/02/2024"), 2).value().rubdac, 1.10_d);
}

TEST_F(Posting, AChangeMovesTheAmountsAndKeepsTypedAmountsAndLineNumbers) {
    Entry entry = stored(add_sale());
    // A typed amount comes from no entry, so posting can neither derive it again nor may it
    // overwrite it.
    db.rows(cosame, {1201}).set_all(&Cosame::rubipmd, 7);
    TestStation there{here.folder, "OTRO"};
    // This lock is held until the test ends, so the change below has to update the March row of
    // 1201 while another workstation has it reserved.
    const RecordLock form = there.db.try_lock(cosame, {1201, day("31/03/2024"), 1});

    entry.header.fecha_asie = day("02/04/2024");
    // The list is built before the assignment, so entry.lines[1] is still the old second line. It
    // keeps its number 2, while the new line gets 4, one past the highest number used, and not the
    // freed 1 or 3.
    entry.lines = {credit(4102, 50), entry.lines[1]};
    change_entry(db, entry);

    const std::vector<Linast> lines = stored(1).lines;
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].nro_renglo, 2);
    EXPECT_EQ(lines[1].nro_renglo, 4);
    const Cosame march = db.find(cosame, 1201, day("31/03/2024"), 1).value();
    EXPECT_EQ(march.rubmnd, 0);
    EXPECT_EQ(march.rubipmd, 7);
}

TEST_F(Posting, AReversalCancelsTheEntryOnItsOwnDate) {
    pastoext(here.ws, add_sale(), 7);

    const Entry reversal = stored(2);
    EXPECT_EQ(reversal.header.fecha_asie, day("15/03/2024"));
    EXPECT_EQ(reversal.header.usuacod, 7);
    EXPECT_EQ(reversal.footer.at(0).pie_concep, "Extorno del asiento 1");
    // Debits can equal credits in every row only if the reversal falls in the same month and
    // branches as the entry it cancels.
    for (const Cosame& row : db.walk(cosame))
        EXPECT_EQ(std::tie(row.rubmnd, row.rubmed, row.rubdad), std::tie(row.rubmnc, row.rubmec, row.rubdac));
}

TEST_F(Posting, DeletionAsksFirstAndSparesLinesThatArticleMovementsReferTo) {
    Entry entry = stored(add_sale());
    db.insert(artmov, {1, 3});
    const Text refusal = "Eliminacion invalida, hay informacion en ArtMov ";
    EXPECT_EQ(failure_of([&] { wastosup(here.ws, 1, general_journal); }), refusal);
    entry.lines.erase(entry.lines.begin());
    change_entry(db, entry);
    entry.lines.pop_back();
    EXPECT_EQ(failure_of([&] { change_entry(db, entry); }), refusal);

    db.rows(artmov).remove_all();
    for (const Answer answer : {Answer::no, Answer::yes}) {
        here.ui.expect_box("¿Realmente desea eliminar el asiento 1 del 15/03/24?", answer);
        wastosup(here.ws, 1, general_journal);
        EXPECT_EQ(db.exists(cabast, 1), answer == Answer::no);
    }
    // Deleting the entry takes its amounts out of the balance rows but leaves the rows themselves.
    EXPECT_EQ(db.rows(cosame).count(), 3);
    EXPECT_EQ(failure_of([&] { delete_entry(db, 1); }), "No se encontro el registro");
}

TEST_F(Posting, TheLockDateAndAnotherWorkstationsHoldStopEveryChange) {
    Entry early = stored(add_sale("14/03/2024")), open = stored(add_sale("15/03/2024"));
    // An entry dated on the lock date itself is still open; only earlier dates are refused. That
    // is why entry 2 can be deleted at the end.
    db.insert(conpre, {.defecas = day("15/03/2024")});
    const std::vector<Text> before = books();
    const auto expect_refused = [&](const Entry& entry, const Text& message) {
        EXPECT_EQ(failure_of([&] { change_entry(db, entry); }), message);
        EXPECT_EQ(failure_of([&] { reverse_entry(db, entry.header.nro_asient, 1); }), message);
        EXPECT_EQ(failure_of([&] { delete_entry(db, entry.header.nro_asient); }), message);
    };
    {
        TestStation there{here.folder, "OTRO"};
        const HeldEntry held = hold_entry(there.db, 2);
        expect_refused(open, "Registro  reservado por otro");
    }
    // After the swap, early has an open date but is stored under a locked one, and open is the
    // reverse. A change is refused on either date, the stored or the new, so neither can be used
    // to slip past the lock.
    std::swap(early.header.fecha_asie, open.header.fecha_asie);
    expect_refused(early, "Fecha Menor a Bloqueo");
    EXPECT_EQ(failure_of([&] { change_entry(db, open); }), "Fecha Menor a Bloqueo");
    EXPECT_EQ(failure_of([&] { add_sale("14/03/2024"); }), "Fecha Menor a Bloqueo");
    EXPECT_EQ(books(), before);
    delete_entry(db, 2);
}

TEST_F(Posting, NumbersInUseAreSkippedAndTheLastOneIsTheEnd) {
    add_entries(db, std::vector(9, entry_of("15/03/2024", {})));
    // A line without a header also makes its number count as used: from 1 the search passes the
    // headers 2 to 9 and this line of 10, and gives 11. The line is removed afterwards, or
    // TearDown would report it as stray.
    db.insert(linast, {10, 1});
    db.rows(numast).set_all(&Numast::ult_asto, 1);
    int number = 0;
    pgenras(here.ws, number);
    EXPECT_EQ(number, 11);
    db.remove(linast, 10);

    db.rows(numast).set_all(&Numast::ult_asto, highest_entry_number - 1);
    EXPECT_EQ(add_sale(), highest_entry_number);
    EXPECT_EQ(failure_of([&] { pgenras(here.ws, number); }), "Se agotó la numeración de asientos. Debe renumerarlos.");
}

TEST_F(Posting, ANewHeaderIsTheUsersAndIsDroppedIfLeftWithoutLines) {
    db.insert(login, {here.ws.name, "", 7});
    const int sale = add_sale();
    EXPECT_EQ(failure_of([&] { pgrcaas(here.ws, sale, day("16/03/2024"), cash_journal, 2); }), "Ya existe el registro");
    pgrcaas(here.ws, 5, day("16/03/2024"), cash_journal, 2);
    EXPECT_EQ(stored(5).header.usuacod, 7);
    // Noted on the workstation's row, for whoever finishes it should this workstation be killed meanwhile.
    const auto noted = [&] {
        return std::pair{db.find(login, here.ws.name)->wkstdtip, db.find(login, here.ws.name)->wkstdnro};
    };
    EXPECT_EQ(noted(), (std::pair{Text{"ASIENT"}, 5}));

    // The sale has lines and stays, while 5 is a bare header and goes. The workstation's note is
    // cleared as well.
    for (const int number : {sale, 5}) presras(here.ws, number);
    EXPECT_TRUE(db.exists(cabast, sale));
    EXPECT_FALSE(db.exists(cabast, 5));
    EXPECT_EQ(noted(), (std::pair{Text{}, 0}));
}

TEST_F(Posting, AChangeThatFailsAtAnyWriteLeavesNothing) {
    Entry entry = stored(add_sale());
    entry.header.fecha_asie = day("02/04/2024");
    // The lower bound matters: without it, a change that wrote nothing would pass.
    EXPECT_GT(fail_each_write(db, [&] { change_entry(db, entry); }), 5);
}

TEST_F(Posting, ALevelIsTheRightToThatOptionOfTheHiddenMenu) {
    db.insert(login, {here.ws.name, "", 7});
    // User 7 has level 1 only; the row for level 2 belongs to user 8.
    db.insert_all(rights, {{1014, 1, 7}, {1014, 2, 8}});
    for (const int level : {1, 2}) {
        int allowed = 0;
        ptienepe(here.ws, 1014, level, allowed);
        EXPECT_EQ(allowed != 0, level == 1);
    }
}

TEST_F(Posting, TheRateOfADayIsTheLatestThatIsNotZero) {
    db.insert_all(cotiza, {{2, day("10/03/2024"), 39}, {2, day("12/03/2024"), 0}, {2, day("13/03/2024"), 40}});
    // The row of 12/03 holds zero and is passed over, so the rate of 10/03 applies. A date before
    // the first rate finds nothing.
    EXPECT_EQ(require_rate(db, 2, day("12/03/2024")).imp_cotiz, 39);
    EXPECT_EQ(require_rate(db, 2, day("13/03/2024")).imp_cotiz, 40);
    EXPECT_FALSE(find_rate(db, 2, day("09/03/2024")));
    EXPECT_FALSE(find_rate(db, 3, day("13/03/2024")));
}

TEST_F(Posting, TheSampleCompanysEntriesBalanceAndNameWhatExists) {
    set_up(here.ws);
    ASSERT_TRUE(load_sample(here.ws));
    std::set<int> journals, branches;
    for (const Cabast& header : db.walk(cabast)) {
        EXPECT_EQ(std::tie(header.tmn_debe, header.tda_debe), std::tie(header.tmn_haber, header.tda_haber));
        journals.insert(header.tipo_diari);
        branches.insert(header.csucucod);
    }
    EXPECT_THAT(journals, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(branches, ElementsAre(1, 2));
    db.select("SELECT DISTINCT cod_imputa, cod_sector, cod_seccio, carptipo, carpnro FROM linast", {},
              [&](const SqlRow& row) {
                  EXPECT_TRUE(db.exists(imputa, row.decimal(0)));
                  EXPECT_TRUE(row.integer(1) == 0 || db.exists(seksec, row.integer(1), row.integer(2)));
                  EXPECT_TRUE(row.integer(4) == 0 || db.exists(folder, row.text(3), row.integer(4)));
              });
}

// Adds, changes, reverses and deletes among the latest entries, so that workstations keep running into each other.
class RandomClerk {
public:
    RandomClerk(Database& db, unsigned seed) : db_{db}, random_{seed} {}

    // Answers what was acknowledged: "+N" for each number given, and "-N" for each entry deleted.
    QByteArray work(int operations) {
        // Refused attempts are spent too, so 400 operations acknowledge fewer than 400 results.
        while (operations-- > 0) {
            try {
                operate();
            } catch (const MissingRow&) {
                // The number drawn may have been deleted already, or lie below 1 while few entries
                // exist.
                continue;
            } catch (const Failure& failure) {
                if (failure.message() != "Registro  reservado por otro") throw;
            }
        }
        return log_;
    }

private:
    void operate() {
        // Draws one of the six latest numbers. Of ten choices, three add, four change, one
        // reverses and two delete.
        const int number = db_.find_or_blank(numast, general_numerator).ult_asto - below(6), choice = below(10);
        if (choice < 3) {
            log_ += " +" + QByteArray::number(add_entry(db_, shuffled({})));
        } else if (choice < 7) {
            // The hold comes before the change, so the lines being shuffled are those read under
            // the reservation and not a copy another clerk has since replaced.
            const HeldEntry held = hold_entry(db_, number);
            change_entry(db_, shuffled(held.entry));
        } else if (choice < 8) {
            log_ += " +" + QByteArray::number(reverse_entry(db_, number, 1));
        } else {
            delete_entry(db_, number);
            // Logged only once the deletion has returned, so a refused one leaves no trace in the
            // log.
            log_ += " -" + QByteArray::number(number);
        }
    }

    Entry shuffled(Entry entry) {
        // Dates run from 01/01/2024 to 30/03/2024, so a change often moves amounts between months.
        // The entries need not balance.
        entry.header.fecha_asie = day("01/01/2024") + below(90);
        std::erase_if(entry.lines, [&](const Linast&) { return below(2) == 0; });
        for (int added = below(5); added > 0; --added) {
            entry.lines.push_back(in_branch(1 + below(2), debit(1 + below(4), amount(), amount(), amount())));
            entry.lines.back().debe_haber = std::array{"D", "D", "H", ""}[below(4)];
        }
        entry.footer.resize(below(3));
        return entry;
    }
    int below(int limit) { return static_cast<int>(random_() % limit); }
    Decimal amount() { return Decimal::from_units(below(1'000'000), 2); }

    Database& db_;
    std::mt19937 random_;
    QByteArray log_;
};

pid_t start_random_clerk(TestFolder& shared, int seed) {
    if (const pid_t child = fork(); child != 0) return child;
    try {
        // Opened after the fork, so that each process has its own database connection.
        TestStation station{shared};
        station.ui.on_wait = [] {};
        shared.write("log" + Text::number(seed), RandomClerk{station.db, static_cast<unsigned>(seed)}.work(400));
        // Ends the child here; returning would let it carry on with the parent's test. _exit also
        // skips the exit handlers inherited from the parent.
        _exit(EXIT_SUCCESS);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        _exit(EXIT_FAILURE);
    }
}

TEST(PostingFromFourProcesses, RepeatsNoNumberLosesNoEntryAndKeepsTheSums) {
    TestFolder shared;
    std::vector<pid_t> clerks;
    // All four are started before any is waited for, or they would run one after another.
    for (int seed = 0; seed < 4; ++seed) clerks.push_back(start_random_clerk(shared, seed));
    std::multiset<int> given, deleted;
    for (int seed = 0; seed < 4; ++seed) {
        int status = -1;
        waitpid(clerks[seed], &status, 0);
        ASSERT_EQ(status, 0);
        for (const QByteArray& word : shared.read("log" + Text::number(seed)).trimmed().split(' '))
            (word.toInt() > 0 ? given : deleted).insert(std::abs(word.toInt()));
    }

    TestStation here{shared};
    ASSERT_GT(given.size(), 400);
    // A number given twice, even after its first entry was deleted, would make the set smaller
    // than the multiset.
    EXPECT_EQ(std::set(given.begin(), given.end()).size(), given.size());
    std::multiset<int> accounted_for = deleted;
    for (const Cabast& header : here.db.walk(cabast)) accounted_for.insert(header.nro_asient);
    // Each number given must be either deleted once or still present. Multisets also reveal a
    // number deleted twice.
    EXPECT_EQ(accounted_for, given);
    EXPECT_THAT(disagreements(here.db), IsEmpty());
}

}  // namespace
}  // namespace qev
