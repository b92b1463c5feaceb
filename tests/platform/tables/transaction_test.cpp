#include <thread>

#include <QElapsedTimer>

#include "platform/tables/engine/locks.h"
#include "platform/tables/engine/sqlite_locks.h"
#include "platform/tables/engine/transactions.h"
#include "small_tables.h"
#include "support/other_connection.h"
#include "support/server_administrator.h"
#include "support/turn_holder.h"

namespace qev {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Transactions = TablesTest;

TEST_F(Transactions, AFailureUndoesOnlyItsOwnLevel) {
    db.transaction([&] {
        db.insert(item, {1, 1});
        const auto failing = [&] {
            db.insert(item, {1, 2});
            db.transaction([&] { db.insert(item, {1, 3}); });
            db.execute("UPDATE nowhere SET code = 1");
        };
        EXPECT_THROW(db.transaction(failing), Failure);
        db.insert(item, {1, 4});
    });
    EXPECT_FALSE(db.in_transaction());
    EXPECT_THAT(codes(db.walk(item)), ElementsAre(1, 4));
}

// The database's own words are in its own language, and of its own notions: the person is told that the program's
// statement failed, and the words go to whoever looks after the machine.
TEST_F(Transactions, AnErrorOfTheDatabaseIsToldInSpanishAndItsOwnWordsKeptForTheAdministrator) {
    try {
        db.execute("UPDATE item SET nothing = 1");
        ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.message(), "Error en la base de datos. La operación no se realizó.");
        EXPECT_THAT(failure.detail().toStdString(), testing::HasSubstr("nothing"));
    }
}

// Whatever read or wrote it, an error of the database sticks to the transaction until it is undone; one that the
// program throws between the rows of a result is its own, and the transaction can go on after it.
TEST_F(Transactions, ASwallowedErrorOfTheDatabaseIsNotCommitted) {
    const struct {
        const char* name;
        std::function<void()> failing;
        bool commits;
    } cases[] = {
        {"a selection", [&] { db.select("SELECT nothing_at_all FROM item", {}, [](const SqlRow&) {}); }, false},
        {"a look-up between rows",
         [&] {
             db.select("SELECT code FROM item", {},
                       [&](const SqlRow&) { db.select("SELECT nothing FROM item", {}, [](const SqlRow&) {}); });
         },
         false},
        {"a key taken",
         [&] {
             db.insert(item, {1, 1});
         },
         true},
        {"the program between rows",
         [&] { db.select("SELECT code FROM item", {}, [](const SqlRow&) { refuse("del programa"); }); }, true},
    };
    for (const auto& [name, failing, commits] : cases) {
        SCOPED_TRACE(name);
        db.remove(item, 1);
        const auto careless = [&] {
            db.insert(item, {1, 1});
            EXPECT_THROW(failing(), Failure);
        };
        if (commits) {
            EXPECT_EQ(failure_of([&] { db.transaction(careless); }), "(no failure)");
        } else {
            EXPECT_THROW(db.transaction(careless), Failure);
        }
        EXPECT_EQ(db.rows(item).any(), commits);
    }
}

TEST_F(Transactions, AFailureOfAnyWriteLeavesNothing) {
    const auto run = [&] {
        stock(3);
        db.update(item, Item{1, 1}, Item{1, 9});
        db.execute("UPDATE item SET price = 1");
        db.remove(item, 1, 2);
    };
    const int writes_and_commit = 5;
    for (int failing = 1; failing <= writes_and_commit; ++failing) {
        db.before_write = [left = failing]() mutable { require(--left > 0, "falla"); };
        EXPECT_EQ(failure_of([&] { db.transaction(run); }), "falla");
        EXPECT_FALSE(db.rows(item).any());
    }
}

TEST_F(Transactions, ABusyDatabaseIsWaitedForUntilEsc) {
    Desk there{folder};
    there.ui.on_wait = [&] {
        if (there.ui.waits.size() == 2) throw Cancelled{};
    };
    db.transaction([&] {
        db.insert(item, {1, 1});
        EXPECT_THAT(codes(there.db.walk(item)), IsEmpty());
        EXPECT_THROW(there.db.insert(item, {1, 2}), Cancelled);
    });
    there.db.insert(item, {1, 3});
    EXPECT_THAT(codes(db.walk(item)), ElementsAre(1, 3));
}

// Esc heard just as the writers' turn comes, once the begin that waited for it has taken it, ends the write all the
// same, and what that begin opened is undone: another workstation writes at once, and this one's next write goes as
// usual.
TEST_F(Transactions, AWriteStoppedByEscJustAsItsTurnComesLeavesTheTurnFree) {
    fails_if_it_hangs_for(std::chrono::seconds{60});
    // Whether the turn is held: on one machine the file's lock for writing, which nobody else may take then; on a
    // server the turn's own lock, granted to a session of the company's database.
    std::optional<SqliteConnection> file;
    if (!testing_on_postgresql()) file.emplace(folder.path_of("qev.sqlite"));
    const Text database = Settings{folder.path()}.value("server/database");
    const auto is_held = [&] {
        if (file) {
            const bool free = file->run("BEGIN IMMEDIATE").has_value();
            if (free) file->run("ROLLBACK");
            return !free;
        }
        return failure_of([&] {
                   ServerAdministrator{database}.run(
                       Text{"DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_locks WHERE locktype = 'advisory' AND granted "
                            "AND database = (SELECT oid FROM pg_database WHERE datname = current_database()) AND "
                            "objsubid = 1 AND (classid::bigint << 32 | objid::bigint) = %1) THEN RAISE EXCEPTION "
                            "'free'; END IF; END $$"}
                           .arg(engine::lock_id({"schema", "public"})));
               }) == "(no failure)";
    };
    std::optional<TurnHolder> holder{std::in_place, folder};
    here.ui.on_wait = [&] {
        if (!holder) return;
        holder.reset();
        while (!is_held()) std::this_thread::sleep_for(std::chrono::milliseconds{1});
        throw Cancelled{};
    };
    EXPECT_THROW(db.insert(item, {1, 1}), Cancelled);
    Desk there{folder};
    EXPECT_NO_THROW(there.db.insert(item, {1, 2}));
    EXPECT_EQ(failure_of([&] { db.insert(item, {1, 3}); }), "(no failure)");
    EXPECT_THAT(codes(db.walk(item)), ElementsAre(2, 3));
}

// The other workstation commits meanwhile, and the snapshot does not see it.
TEST_F(Transactions, ASnapshotSeesOneState) {
    Desk there{folder};
    db.snapshot([&] {
        EXPECT_FALSE(db.rows(item).any());
        there.db.insert(item, {1, 1});
        EXPECT_FALSE(db.rows(item).any());
        EXPECT_THROW(db.insert(item, {1, 2}), std::logic_error);
    });
    EXPECT_TRUE(db.rows(item).any());
    EXPECT_THAT(there.ui.waits, IsEmpty());
}

// A writer who waits in line and then for the file, which another program holds, is told of his wait once one silent
// while has passed in all, as on a server, not one while for each. The line is left late in that while: a writer that
// began a while of its own for the file would be told a whole while after, however slow the machine.
TEST_F(Transactions, AWaitIsToldAfterOneSilentWhileWhateverItWaitsFor) {
    if (testing_on_postgresql()) GTEST_SKIP() << "A server queues its writers itself";
    fails_if_it_hangs_for(std::chrono::seconds{60});
    engine::FileWritersTurn ahead{folder.path_of("qev.turn")};
    ASSERT_TRUE(ahead.join());
    SqliteConnection holder{folder.path_of("qev.sqlite")};
    ASSERT_TRUE(holder.run("BEGIN IMMEDIATE"));
    QElapsedTimer waited;
    qint64 left_after = -1;
    here.ui.on_keep_alive = [&] {
        if (left_after < 0 && waited.elapsed() >= engine::silent_wait.count() * 9 / 10) {
            left_after = waited.elapsed();
            ahead.leave();
        }
    };
    qint64 told_after = -1;
    here.ui.on_wait = [&] {
        told_after = waited.elapsed();
        throw Cancelled{};
    };
    waited.start();
    EXPECT_THROW(db.insert(item, {1, 1}), Cancelled);
    EXPECT_GE(told_after, engine::silent_wait.count());
    // Told before it left the line, it was told in time all the same.
    if (left_after >= 0) {
        EXPECT_LT(told_after - left_after, engine::silent_wait.count()) << "told after a silent while for the file";
    }
}

}  // namespace
}  // namespace qev
