// The server goes away in the middle of a run, of an edit, and of every screen.
#include <gmock/gmock.h>

#include "menu_tour.h"
#include "programs/journal_maintenance.h"
#include "programs/startup.h"
#include "schema/premises.h"
#include "support/books.h"
#include "support/small_books.h"

namespace qev {
namespace {

const Text lost =
    "Se perdió la conexión con el servidor. Vuelva a iniciar el programa y verifique su última operación.";

struct LostServer : testing::Test {
    Clerk clerk;
    TestStation there{clerk.folder, "OTRO"};

    // Returns when the clerk's connection is gone.
    void cut_off() {
        there.db.select(
            "SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
            " WHERE datname = current_database() AND starts_with(application_name, 'qev') AND pid <> pg_backend_pid()",
            {}, [](const SqlRow&) {});
        for (bool remains = true; remains;) {
            there.db.select(
                "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND "
                "starts_with(application_name, 'qev')",
                {}, [&](const SqlRow& row) { remains = row.integer(0) > 1; });
        }
    }
};

TEST_F(LostServer, ARunThatIsCutAtAnyWriteLeavesNothing) {
    if (!testing_on_postgresql()) GTEST_SKIP() << "A database of one machine has no server to lose";
    store_small_books(clerk.db);
    delete_entry(clerk.db, 2);
    reverse_entry(clerk.db, 5, 1);
    const auto books = [&] { return contents(there.db, {&cabast, &linast, &pieast, &cosame, &numast}); };
    const std::vector<Text> before = books();
    for (int allowed = 0;; ++allowed) {
        int writes = 0;
        clerk.db.before_write = [&] {
            if (writes++ == allowed) cut_off();
        };
        const Text failure = failure_of([&] { prenast(clerk.ws); });
        clerk.db.before_write = nullptr;
        if (writes <= allowed) break;
        ASSERT_EQ(failure, lost);
        ASSERT_EQ(books(), before);
        clerk.folder.open(clerk.db);
    }
    EXPECT_NE(books(), before);
    EXPECT_THAT(disagreements(there.db), testing::IsEmpty());
}

TEST_F(LostServer, AFormDoesNotWriteTheRowThatItNoLongerHolds) {
    if (!testing_on_postgresql()) GTEST_SKIP() << "A database of one machine has no server to lose";
    there.db.insert(sector, {5, "VENTAS"});
    clerk.launch("tsector").type("5\tcompras");
    ASSERT_FALSE(there.db.try_lock(sector, {5}));
    cut_off();
    const RecordLock taken_over = there.db.lock_current_record(sector, {5});
    for (int attempt = 0; attempt < 2; ++attempt) clerk.confirm().expect_error(lost);
    leave_all_screens(clerk);
    EXPECT_EQ(there.db.find(sector, 5)->des_sector, "VENTAS");
}

TEST_F(LostServer, EveryScreenSaysSoAndCanBeLeft) {
    if (!testing_on_postgresql()) GTEST_SKIP() << "A database of one machine has no server to lose";
    set_up(clerk.ws);
    load_sample(clerk.ws);
    std::set<Text> programs = programs_on_the_menu(clerk.db);
    programs.insert("wvqev");
    int told = 0;
    for (const Text& program : programs) {
        // The time of a hang is each screen's, however long the whole tour takes on a busy machine.
        fails_if_it_hangs_for(std::chrono::seconds{120});
        SCOPED_TRACE(program.toStdString());
        dismiss_boxes(clerk.launch(program), Answer::no);
        cut_off();
        QStringList said;
        for (const char* key : {"1", "Tab", "F5", "Down", "Return", "Alt+C"})
            said << dismiss_boxes(clerk.key(key), Answer::yes);
        said << leave_all_screens(clerk);
        told += said.contains(lost);
        EXPECT_THAT(said.filter("Error "), testing::IsEmpty());
        clerk.folder.open(clerk.db);
    }
    EXPECT_GT(told, std::ssize(programs) / 2);
}

// Leaving every screen after the server is lost ends the session with no warning of the program's on the standard
// error, about statements it can no longer free or anything else: the clerk has been told, once, on the screen.
TEST_F(LostServer, TheSessionEndsWithoutAWarningOnTheStandardError) {
    if (!testing_on_postgresql()) GTEST_SKIP() << "A database of one machine has no server to lose";
    set_up(clerk.ws);
    clerk.log_in_as(0).run([&] { uentrada(clerk.ws); }).type("\n\nclave\nclave\n");
    ASSERT_EQ(clerk.caption(), "Sistema de Menús QEV");
    static std::vector<Text> warnings;
    const QtMessageHandler before = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { warnings.push_back(message); });
    cut_off();
    EXPECT_THAT(leave_all_screens(clerk), testing::AllOf(testing::Contains(lost), testing::Each(lost)));
    clerk.folder.open(clerk.db);
    qInstallMessageHandler(before);
    EXPECT_THAT(warnings, testing::IsEmpty());
}

}  // namespace
}  // namespace qev
