#include <filesystem>
#include <optional>

#include <QEventLoop>
#include <QTimer>

#include "platform/tables/engine/connection.h"
#include "platform/tables/engine/postgresql_engine.h"
#include "platform/tables/engine/postgresql_session.h"
#include "small_tables.h"
#include "support/other_connection.h"
#include "support/server_administrator.h"
#include "support/turn_holder.h"

namespace qev {
namespace {

using testing::ElementsAre;
using Sql = TablesTest;

struct PaintingUi final : Ui {
    Answer show_message_box(const MessageBox& box) override { return box.default_answer; }
    void show_status_message(const Text&) override {}
    Text choose_file(const FileRequest&) override { return {}; }
    bool open_outside(const Text&) override { return true; }
    void keep_alive() override { paint(); }
    bool read_and_take_escape(EscapeTyped) override {
        paint();
        return false;
    }
    void pause(std::chrono::microseconds) override { throw Cancelled{}; }
    void tell_under_way(const Text&) override {}
    void hush_under_way() override {}
    Desktop& desktop() override { throw Cancelled{}; }

    std::function<void()> paint = [] {};
};

TEST_F(Sql, JoinsAndSumsReadTheSameOnBothEngines) {
    db.insert_all(item, {{1, 1, "a", day("31/12/2026"), 0.10_d, 5}, {1, 2, "a", {}, 0.25_d, 6}, {1, 3, "a", {}, -1}});
    std::vector<Values> found;
    db.select(
        "SELECT name || '?', sum(price), sum(global), count(*), min(since), max(since), sum(weight), max(words), ?"
        " FROM item LEFT JOIN remark ON topic = name WHERE price >= ? AND since >= ? AND (? = 0 OR shelf = 9)"
        " GROUP BY name",
        {"x'", stored_as(&Item::price, 0.1_d), Date{}, 0}, [&](const SqlRow& row) {
            found.push_back({row.text(0), row.decimal(1), row.big_integer(2), row.integer(3), row.date(4), row.date(5),
                             row.decimal(6), row.text(7), row.text(8)});
        });
    EXPECT_EQ(found, (std::vector<Values>{{"a?", 0.35_d, 11, 2, Date{}, day("31/12/2026"), 0, "", "x'"}}));
}

TEST_F(Sql, ColumnsLeftOutAreBlank) {
    EXPECT_EQ(db.execute("INSERT INTO item (code) SELECT ?", {4}), 1);
    EXPECT_EQ(db.find(item, 0, 4), (Item{0, 4}));
    EXPECT_THROW(db.execute("DELETE FROM item WHERE code = ?"), std::logic_error);
}

// The result is larger than what is kept in memory.
TEST_F(Sql, WhileRowsAreHandledTheTablesAreFree) {
    stock(3000);
    Desk there{folder};
    const Text filling(3000, u'ñ');
    int expected = 0;
    db.select("SELECT code, ? FROM item ORDER BY shelf, code", {filling}, [&](const SqlRow& row) {
        ASSERT_EQ(row.integer(0), ++expected);
        ASSERT_TRUE(row.text(1) == filling);
        if (expected > 1) return;
        EXPECT_EQ(db.rows(item).count(), 3000);
        EXPECT_EQ(there.db.rows(item).remove_all(), 3000);
    });
    EXPECT_EQ(expected, 3000);
}

TEST_F(Sql, ASelectCanBeLeftEarly) {
    stock(300);
    const char* const pairs = "SELECT a.code FROM item a, item b WHERE a.shelf = ?";
    db.transaction([&] {
        int seen = 0;
        db.select_while(pairs, {1}, [&](const SqlRow&) { return ++seen < 3; });
        EXPECT_EQ(seen, 3);
        EXPECT_THROW(db.select(pairs, {1}, [](const SqlRow&) { throw Cancelled{}; }), Cancelled);
        db.insert(item, {2, 1});
    });
    EXPECT_TRUE(Desk{folder}.db.remove(item, 2, 1));
}

// A server is sent more than the statement at once; what the statement ends with, such as a comment to the end of its
// line, stays its own.
TEST_F(Sql, AStatementThatEndsInACommentReadsAsAnyOther) {
    stock(3);
    int read = 0;
    db.select("SELECT code FROM item WHERE shelf = ? -- every one", {1}, [&](const SqlRow&) { ++read; });
    EXPECT_EQ(read, 3);
}

TEST_F(Sql, AnErrorAfterTheFirstRowsIsNotTheEndOfTheResult) {
    stock(3);
    const char* const overflowing = "SELECT abs(-9223372036854775805 - code) FROM item ORDER BY shelf, code";
    EXPECT_TRUE(failure_of([&] { db.select(overflowing, {}, [](const SqlRow&) {}); }).contains("demasiado grande"));
}

TEST_F(Sql, TheWindowIsPaintedDuringALongStatementAndMayReadTheTables) {
    stock(1);
    PaintingUi ui;
    Database painted{ui};
    folder.open(painted);
    bool has_read = false;
    ui.paint = [&] { has_read = painted.exists(item, 1, 1); };
    painted.execute(
        "WITH RECURSIVE up(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM up WHERE n < 2000000)"
        " UPDATE item SET global = (SELECT max(n) FROM up)");
    EXPECT_TRUE(has_read);
    EXPECT_EQ(db.find(item, 1, 1)->global, 2'000'000);
}

// The result never ends; what its first rows ask for comes all the same, and a look-up that waited for the rest of it
// would have the test fail as one that hangs.
TEST_F(Sql, WhatIsAskedForWhileAResultIsReadDoesNotWaitForTheRestOfIt) {
    fails_if_it_hangs_for(std::chrono::seconds{60});
    stock(3);
    const char* const long_result =
        "WITH RECURSIVE up(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM up) SELECT n FROM up";
    db.transaction([&] {
        db.select_while(long_result, {}, [&](const SqlRow& row) {
            EXPECT_EQ(db.rows(item).count(), 3 + row.integer(0) - 1);
            EXPECT_EQ(db.find(item, 1, 2)->code, 2);
            int nested = 0;
            db.select("SELECT code FROM item WHERE shelf = ?", {1}, [&](const SqlRow&) { ++nested; });
            EXPECT_EQ(nested, 3);
            db.insert(item, {2, row.integer(0)});
            return row.integer(0) < 3;
        });
    });
    EXPECT_EQ(Desk{folder}.db.rows(item).count(), 6);
}

// A result's rows come as they are found, in a transaction or not: those before a fault reach the handler before the
// fault is found, where a result computed whole before its first row would give none.
TEST_F(Sql, TheFirstRowsOfAResultComeBeforeItsLastAreComputed) {
    const char* const failing_late =
        "WITH RECURSIVE up(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM up WHERE n < 20000)"
        " SELECT ?, abs(15000 - n - 9223372036854775807 - 1) FROM up";
    const Text filling(100, u'x');
    for (const bool in_a_transaction : {false, true}) {
        int handled = 0;
        const auto read = [&] { db.select(failing_late, {filling}, [&](const SqlRow&) { ++handled; }); };
        EXPECT_THROW(in_a_transaction ? db.transaction(read) : read(), Failure);
        EXPECT_GT(handled, 1000) << in_a_transaction;
        EXPECT_FALSE(db.in_transaction());
        EXPECT_EQ(db.rows(item).count(), 0);
    }
}

// SQLite would show the rows written into the table ahead of the reading, as a server's cursor would not. The first
// row is handed over at once, being long, while the rest are still being read: so is that of a result read inside the
// first, whose own end does not let the write through.
TEST_F(Sql, AResultShowsTheTablesAsTheyWereWhenItsReadingBeganWhateverIsWrittenMeanwhile) {
    constexpr int stocked = 20'000;
    stock(stocked);
    const auto add_two = [&] { db.insert_all(item, {{1, stocked + 1}, {1, stocked + 2}}); };
    const Text long_text(70'000, u'x');
    const std::vector<std::pair<const char*, std::function<void()>>> writers{
        {"by the handler of the rows", add_two},
        {"by that of another result",
         [&] { db.select("SELECT code FROM item WHERE code = 1", {}, [&](const SqlRow&) { add_two(); }); }},
        {"by that of another result, before its last row",
         [&] {
             db.select("SELECT code, CASE WHEN code = 1 THEN ? ELSE '' END FROM item WHERE code > 0", {long_text},
                       [&](const SqlRow& row) {
                           if (row.integer(0) == 1) add_two();
                       });
         }},
    };
    for (const auto& [writer, write] : writers) {
        int read = 0, newest = 0;
        db.select("SELECT code, CASE WHEN code = 1 THEN ? ELSE '' END FROM item", {long_text}, [&](const SqlRow& row) {
            if (++read == 1) write();
            newest = std::max(newest, row.integer(0));
        });
        EXPECT_EQ(read, stocked) << writer;
        EXPECT_EQ(newest, stocked) << writer;
        EXPECT_EQ(db.rows(item).count(), stocked + 2) << writer;
        db.execute("DELETE FROM item WHERE code > ?", {stocked});
    }
}

// A result read a batch at a time is planned for all of its rows, as the same query sent at once: planned for its first
// tenth, a large ordered one is looked up row by row through an index, several times slower than sorted once.
TEST_F(Sql, AResultReadThroughACursorIsPlannedForAllOfItsRows) {
    if (!testing_on_postgresql()) GTEST_SKIP() << "A database of one machine reads a result as it is asked for";
    Text fraction;
    db.select("SELECT current_setting('cursor_tuple_fraction')", {},
              [&](const SqlRow& row) { fraction = row.text(0); });
    EXPECT_EQ(fraction, "1");
}

// A server's cells are spooled as it sent them and made values of only as they are used: each usual kind reads back as
// written in every batch of a long result, an empty date, a null and a truth value too, and a char(n) without the
// blanks that pad it.
TEST_F(Sql, EachKindOfAServersCellReadsBackAsWrittenInEveryBatch) {
    if (!testing_on_postgresql()) GTEST_SKIP() << "A database of one machine hands over its values as they are";
    int rows = 0;
    db.select(
        "SELECT n, CAST(-9007199254740993 AS bigint), CAST(-7 AS smallint), CAST(? AS numeric(38, 2)), "
        "DATE '2025-02-28' + n, CAST('-infinity' AS date), CAST(? AS text), CAST(NULL AS text), CAST(NULL AS date), "
        "CAST('ab' AS char(3)), CAST('c' AS varchar(5)), n % 2 = 0 "
        "FROM generate_series(1, 2500) n",
        {Text{"-12345678901234567.25"}, Text{"ñandú, \"x\"\n"}}, [&](const SqlRow& row) {
            const int n = ++rows;
            ASSERT_EQ(row.integer(0), n);
            EXPECT_EQ(row.big_integer(1), -9007199254740993);
            EXPECT_EQ(row.integer(2), -7);
            EXPECT_EQ(row.decimal(3, 2).text(), "-12345678901234567.25");
            EXPECT_EQ(row.date(4), date_from_ymd(2025, 2, 28) + n);
            EXPECT_TRUE(row.date(5).is_empty());
            EXPECT_EQ(row.text(6), "ñandú, \"x\"\n");
            EXPECT_EQ(row.text(7), "");
            EXPECT_TRUE(row.date(8).is_empty());
            EXPECT_EQ(row.text(9), "ab");
            EXPECT_EQ(row.text(10), "c");
            EXPECT_EQ(row.integer(11), n % 2 == 0 ? 1 : 0);
        });
    EXPECT_EQ(rows, 2500);
}

// Whatever a server makes of a backslash in a literal, a text reads back as written, through a statement's bound
// values, through those that a long result's cursor is given and through many rows inserted at once.
TEST_F(Sql, ABackslashAndAQuoteStandForThemselvesWhateverTheServersSetting) {
    if (!testing_on_postgresql()) GTEST_SKIP() << "A database of one machine has no such setting";
    db.execute(
        "DO $$ BEGIN EXECUTE format('ALTER DATABASE %I SET standard_conforming_strings = off', "
        "current_database()); END $$");
    Desk there{folder};
    const Text awkward = "a\\'b\\\\";
    there.db.insert(item, {1, 1, awkward});
    EXPECT_EQ(there.db.find(item, 1, 1)->name, awkward);
    // Many rows at once go to a server as one value for each column.
    const Text braced = "{\"a,b\"}";
    there.db.insert_all(item, {{1, 2, awkward, day("01/02/2026"), 1.25_d}, {1, 3, braced}, {1, 4, ""}});
    EXPECT_EQ(there.db.find(item, 1, 2), (Item{1, 2, awkward, day("01/02/2026"), 1.25_d}));
    EXPECT_EQ(there.db.find(item, 1, 3)->name, braced);
    EXPECT_EQ(there.db.find(item, 1, 4), (Item{1, 4}));
    std::vector<Text> found;
    there.db.select("SELECT name FROM item WHERE name = ?", {awkward},
                    [&](const SqlRow& row) { found.push_back(row.text(0)); });
    EXPECT_THAT(found, ElementsAre(awkward, awkward));
}

// The runs come one after the other as one result, each read while the one before is used; once the rows are no
// longer wanted, the runs still to come are never made, and so cannot fail.
TEST_F(Sql, RunsReadInTurnComeAsOneResultAndThoseNotWantedAreNeverMade) {
    const char* const counting =
        "WITH RECURSIVE up(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM up WHERE n < ?) SELECT ? * 10 + n FROM up";
    std::vector<int> read;
    db.select_planned_in_turn(counting, {{2, 1}, {0, 2}, {3, 3}}, [&](const SqlRow& row) {
        read.push_back(row.integer(0));
        return true;
    });
    EXPECT_THAT(read, ElementsAre(11, 12, 21, 31, 32, 33));

    const char* const failing =
        "WITH RECURSIVE up(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM up WHERE n < ?)"
        " SELECT abs(n - ? - 9223372036854775807 - 1) FROM up";
    int handled = 0;
    db.select_planned_in_turn(failing, {{50'000'000, -1}, {1, 1}}, [&](const SqlRow&) { return ++handled < 2; });
    EXPECT_EQ(handled, 2);
    EXPECT_THROW(db.select_planned_in_turn(failing, {{2, -1}, {1, 1}}, [](const SqlRow&) { return true; }), Failure);
}

// A statement is kept prepared between its runs. Asked for again while its own result is still being read, and after
// more texts than are kept have been read meanwhile, each reading goes on where it was.
TEST_F(Sql, AStatementAskedForInsideItsOwnResultAndAfterManyOthersReadsOnWhereItWas) {
    stock(3);
    const char* const counting =
        "WITH RECURSIVE up(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM up WHERE n < ?) SELECT n FROM up";
    std::vector<int> outer, inner;
    db.select_while(counting, {50'000'000}, [&](const SqlRow& row) {
        outer.push_back(row.integer(0));
        if (outer.size() == 2) {
            db.select(counting, {3}, [&](const SqlRow& nested) { inner.push_back(nested.integer(0)); });
            for (int other = 0; other < 600; ++other) {
                const QByteArray sql = Text{"SELECT count(*) + %1 FROM item"}.arg(other).toUtf8();
                db.select(sql.constData(), {},
                          [&](const SqlRow& counted) { ASSERT_EQ(counted.integer(0), 3 + other); });
            }
        }
        return outer.size() < 5;
    });
    EXPECT_THAT(outer, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(inner, ElementsAre(1, 2, 3));
}

// The statements kept prepared for the next run are let go before the connection closes, which would otherwise
// leave the file open for as long as the program runs.
TEST_F(Sql, AClosedDatabaseLeavesItsFileClosed) {
    if (testing_on_postgresql()) GTEST_SKIP() << "A server's files are its own";
    // Alone on its file: SQLite keeps a file open while another connection of the process holds locks on it.
    const TestFolder alone{TestFolder::Tables::none};
    const auto handles_on_the_file = [&] {
        const std::filesystem::path file = std::filesystem::canonical(alone.path_of("qev.sqlite").toStdString());
        return std::ranges::count_if(std::filesystem::directory_iterator{"/proc/self/fd"}, [&](const auto& handle) {
            std::error_code unreadable;
            return std::filesystem::read_symlink(handle.path(), unreadable) == file;
        });
    };
    {
        Desk there{alone};
        there.db.select("SELECT code FROM item WHERE shelf = ?", {1}, [](const SqlRow&) {});
        EXPECT_GT(handles_on_the_file(), 0);
    }
    EXPECT_EQ(handles_on_the_file(), 0);
}

// Each counts for minutes unless Esc stops it, and so the test fails as one that hangs long before.
TEST_F(Sql, EscStopsAStatementThatRunsAndUndoesItsTransaction) {
    fails_if_it_hangs_for(std::chrono::seconds{60});
    const char* const counting =
        "WITH RECURSIVE up(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM up WHERE n < 2000000000)";
    const Text slow_update = Text{counting} + " UPDATE item SET global = (SELECT max(n) FROM up)";
    const Text slow_select = Text{counting} + " SELECT max(n) FROM up";
    const std::vector<std::pair<const char*, std::function<void()>>> runs{
        {"a run's write", [&] { db.transaction([&] { db.execute(slow_update.toUtf8().constData()); }); }},
        {"a report's statement, in a transaction that wrote",
         [&] {
             db.transaction([&] {
                 db.insert(item, {1, 2});
                 db.select(slow_select.toUtf8().constData(), {}, [](const SqlRow&) {});
             });
         }},
        {"a report's statement", [&] { db.select(slow_select.toUtf8().constData(), {}, [](const SqlRow&) {}); }},
    };
    stock(1);
    for (const auto& [name, run] : runs) {
        SCOPED_TRACE(name);
        here.ui.on_escape_poll = [polls = 0]() mutable { return ++polls == 3; };
        here.ui.expect_box("Cancela el programa (S/N)?", Answer::yes);
        EXPECT_THROW(run(), Cancelled);
        EXPECT_EQ(here.ui.status_messages.back(), "Programa cancelado por el usuario");

        // Nothing stays written, and nothing is held: another workstation writes at once, for a wait would fail.
        EXPECT_FALSE(db.in_transaction());
        Desk there{folder};
        EXPECT_EQ(there.db.find(item, 1, 1)->global, 0);
        EXPECT_FALSE(there.db.exists(item, 1, 2));
        there.db.insert(item, {1, 3});
        EXPECT_TRUE(db.remove(item, 1, 3));
    }
}

// A reading of two rows on the server, which come only once the test lets go.
class HeldReading : public TablesTest {
protected:
    void SetUp() override {
        if (!testing_on_postgresql())
            GTEST_SKIP() << "Nothing keeps a reading of one machine running until the test says";
        fails_if_it_hangs_for(std::chrono::seconds{60});
        stock(2);
        hold.emplace(Settings{folder.path()}.value("server/database"));
    }

    std::optional<ServerHold> hold;
    const QByteArray held = (Text{"SELECT code FROM item WHERE "} + ServerHold::waited_for).toUtf8();
};

// Once the clerk says yes to the question of Esc, the run hands on no more rows, not even one that came while the
// question stood, and it ends as cancelled.
TEST_F(HeldReading, NoRowIsHandedOnOnceEscIsConfirmed) {
    here.ui.on_escape_poll = [] { return true; };
    here.ui.expect_box("Cancela el programa (S/N)?", Answer::yes);
    // The reading runs a look-up asked for meanwhile only once its rows are spooled.
    here.ui.on_box = [&] {
        hold->let_go();
        EXPECT_TRUE(db.exists(item, 1, 1));
    };
    int handed = 0;
    EXPECT_THROW(db.select_while(held.constData(), {},
                                 [&](const SqlRow&) {
                                     ++handed;
                                     return true;
                                 }),
                 Cancelled);
    EXPECT_EQ(handed, 0);
}

// The wait for the rows of a result read as it comes is a statement's, to the screens as to the keys: a program that
// polls for Esc between its rows is not asked by the engine's own polls meanwhile, which come as often as the rows are
// slow.
TEST_F(HeldReading, TheWaitForTheRowsOfAResultReadAsItComesIsAStatements) {
    bool outside_a_statement = false;
    here.ui.on_keep_alive = [&] {
        outside_a_statement |= !here.ui.in_statement();
        hold->let_go();
    };
    here.ui.on_escape_poll = [&] {
        here.ui.on_keep_alive();
        return false;
    };
    int handed = 0;
    db.select_while(held.constData(), {}, [&](const SqlRow&) {
        EXPECT_FALSE(here.ui.in_statement());
        return ++handed > 0;
    });
    EXPECT_EQ(handed, 2);
    EXPECT_FALSE(outside_a_statement);
}

// Esc confirmed in the middle of a statement ends the run, whatever the level of the transaction that the statement
// was in: a program that goes on after the Cancelled writes nothing more, and stores nothing of what it wrote before.
TEST_F(Sql, AStatementStoppedByEscUndoesItsWholeTransactionThoughTheProgramGoesOn) {
    const char* const counting =
        "WITH RECURSIVE up(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM up WHERE n < 2000000000)";
    const Text slow_update = Text{counting} + " UPDATE item SET global = (SELECT max(n) FROM up)";
    const Text slow_select = Text{counting} + " SELECT max(n) FROM up";
    const std::pair<const char*, std::function<void()>> stopped[]{
        {"a write, at a level of its own", [&] { db.execute(slow_update.toUtf8().constData()); }},
        {"a selection", [&] { db.select(slow_select.toUtf8().constData(), {}, [](const SqlRow&) {}); }},
        {"a selection, at a level of its own",
         [&] { db.transaction([&] { db.select(slow_select.toUtf8().constData(), {}, [](const SqlRow&) {}); }); }},
    };
    stock(1);
    for (const auto& [name, statement] : stopped) {
        SCOPED_TRACE(name);
        for (const int code : {2, 3}) db.remove(item, 1, code);
        here.ui.on_escape_poll = [polls = 0]() mutable { return ++polls == 3; };
        here.ui.expect_box("Cancela el programa (S/N)?", Answer::yes);
        EXPECT_THROW(db.transaction([&] {
            db.insert(item, {1, 2});
            EXPECT_THROW(statement(), Cancelled);
            EXPECT_THROW(db.insert(item, {1, 3}), Cancelled);
        }),
                     Cancelled);
        EXPECT_FALSE(db.in_transaction());
        Desk there{folder};
        EXPECT_EQ(there.db.find(item, 1, 1)->global, 0);
        EXPECT_FALSE(there.db.exists(item, 1, 2));
        EXPECT_FALSE(there.db.exists(item, 1, 3));
    }
}

// Esc asks its question inside the transaction, and the statement ends while it stands: past the bound after which a
// server ends a transaction left idle as a stopped workstation's, here made small. Within the bound of a question in a
// write, the clerk's answer is what counts: No stores the whole run, Sí undoes it and says so; meanwhile the others
// wait, as for any writer in its turn. Past that bound the run is undone while the question stands, the others write
// again, and the answer, whatever it is, is told that nothing was stored.
TEST_F(Sql, AWriteWaitsForItsClerksAnswerToEscAsLongAsForAStoppedWorkstation) {
    fails_if_it_hangs_for(std::chrono::seconds{60});
    const std::chrono::milliseconds servers_bound{2000}, longest_question{5000};
    db.longest_question_in_a_write = longest_question;
    const char* const slow_write =
        testing_on_postgresql() ? "UPDATE item SET global = 1 WHERE pg_sleep(1) IS NOT NULL"
                                : "WITH RECURSIVE up(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM up WHERE n < 3000000)"
                                  " UPDATE item SET global = (SELECT max(n) FROM up)";
    const auto outcome = [&]() -> Text {
        try {
            db.transaction([&] {
                if (testing_on_postgresql())
                    db.execute("SELECT set_config('idle_in_transaction_session_timeout', ?, true)",
                               {Text::number(servers_bound.count())});
                db.execute(slow_write);
                db.insert(item, {1, 2});
            });
            return "stored";
        } catch (const Cancelled&) {
            return "cancelled";
        } catch (const Failure& failure) {
            return failure.message();
        }
    };
    const auto stand = [](std::chrono::milliseconds how_long) {
        QEventLoop standing;
        QTimer::singleShot(how_long, &standing, &QEventLoop::quit);
        standing.exec();
    };
    const Text undone =
        "La pregunta quedó abierta más de 5 segundos en medio de una grabación, mientras los demás puestos esperaban "
        "para grabar: la grabación se deshizo entera, y no se grabó nada de ella.";
    stock(1);
    Desk there{folder};
    there.ui.on_wait = [] { throw Cancelled{}; };
    const struct {
        Answer answer;
        bool past_the_bound;
        Text outcome;
    } cases[]{
        {Answer::no, false, "stored"},
        {Answer::yes, false, "cancelled"},
        {Answer::no, true, undone},
        {Answer::yes, true, undone},
    };
    for (const auto& [answer, past_the_bound, expected] : cases) {
        const bool stores = expected == "stored";
        SCOPED_TRACE(
            Text{"%1, %2"}.arg(answer == Answer::no ? "No" : "Sí", past_the_bound ? "past" : "within").toStdString());
        here.ui.on_escape_poll = [polls = 0]() mutable { return ++polls == 3; };
        here.ui.expect_box("Cancela el programa (S/N)?", answer);
        here.ui.status_messages.clear();
        there.ui.waits.clear();
        here.ui.on_box = [&] {
            EXPECT_THROW(there.db.insert(item, {2, 1}), Cancelled);
            stand(servers_bound * 3 / 2);
            if (!past_the_bound) return;
            stand(longest_question);
            // The question still stands, and the others write without waiting.
            there.db.insert(item, {2, 1});
            EXPECT_TRUE(there.db.remove(item, 2, 1));
        };
        EXPECT_EQ(outcome(), expected);
        ASSERT_EQ(there.ui.waits.size(), 1U);
        EXPECT_TRUE(there.ui.waits[0].startsWith("Base de datos ocupada por otro usuario."))
            << there.ui.waits[0].toStdString();
        EXPECT_EQ(here.ui.status_messages,
                  answer == Answer::no ? std::vector<Text>{} : std::vector<Text>{"Programa cancelado por el usuario"});
        EXPECT_EQ(there.db.exists(item, 1, 2), stores);
        EXPECT_EQ(there.db.find(item, 1, 1)->global > 0, stores);

        // The workstation goes on writing.
        EXPECT_EQ(failure_of([&] { db.insert(item, {1, 3}); }), "(no failure)");
        db.rows(item).set_all(&Item::global, 0);
        db.remove(item, 1, 2);
        db.remove(item, 1, 3);
    }
}

// A write that runs until it is stopped; on a server, until a ServerHold lets it go.
Text endless_write() {
    return testing_on_postgresql() ? Text{"UPDATE item SET global = 1 WHERE "} + ServerHold::waited_for
                                   : "WITH RECURSIVE up(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM up)"
                                     " UPDATE item SET global = (SELECT max(n) FROM up)";
}

// The window's timers run meanwhile.
void stand_a_moment() {
    QEventLoop standing;
    QTimer::singleShot(10, &standing, &QEventLoop::quit);
    standing.exec();
}

// Until the run's statement has stopped: on a server it runs no more; on SQLite, which drops a write's whole
// transaction with the stopped statement, the file's lock is free.
void stand_until_stopped(const TestFolder& folder, const Text& database) {
    const auto has_stopped = [&] {
        if (!testing_on_postgresql()) {
            SqliteConnection other{folder.path() + "/qev.sqlite"};
            const bool free = other.run("BEGIN IMMEDIATE").has_value();
            if (free) other.run("ROLLBACK");
            return free;
        }
        return failure_of([&] {
                   ServerAdministrator{database}.run(
                       "DO $$ BEGIN IF EXISTS (SELECT FROM pg_stat_activity WHERE state = 'active' AND query LIKE "
                       "'%until_let_go%' AND pid <> pg_backend_pid()) THEN RAISE EXCEPTION 'running'; END IF; END $$");
               }) == "(no failure)";
    };
    while (!has_stopped()) stand_a_moment();
}

// What a write is told once the question's bound of a second has undone it.
const char* const given_up =
    "La pregunta quedó abierta más de 1 segundos en medio de una grabación, mientras los demás puestos esperaban para "
    "grabar: la grabación se deshizo entera, y no se grabó nada de ella.";

// The bound is decided in one step: the statement that still runs as the question passes it is stopped and waited
// for, and the write undone, at once. An answer that comes as soon as the statement has stopped is told that nothing
// was stored, in the documented words, and the workstation's next statement runs as usual.
TEST_F(Sql, AnAnswerJustPastTheQuestionsBoundIsToldTheWriteWasUndoneAndTheWorkstationGoesOn) {
    fails_if_it_hangs_for(std::chrono::seconds{60});
    db.longest_question_in_a_write = std::chrono::milliseconds{1000};
    const Text database = Settings{folder.path()}.value("server/database");
    std::optional<ServerHold> hold;
    if (testing_on_postgresql()) hold.emplace(database);
    stock(1);
    here.ui.on_escape_poll = [polls = 0]() mutable { return ++polls == 3; };
    here.ui.expect_box("Cancela el programa (S/N)?", Answer::no);
    here.ui.on_box = [&] { stand_until_stopped(folder, database); };
    EXPECT_EQ(failure_of([&] {
                  db.transaction([&] {
                      db.execute(endless_write().toUtf8().constData());
                      db.insert(item, {1, 2});
                  });
              }),
              given_up);
    EXPECT_EQ(failure_of([&] { db.insert(item, {1, 3}); }), "(no failure)");
    EXPECT_TRUE(Desk{folder}.db.exists(item, 1, 3));
}

// The bound is kept on the question's clock, here the test's, which the timer set for the bound looks at as it comes:
// while that clock stands still, the bound's length in the machine's time undoes nothing, and the others still wait;
// once the clock has passed the bound, the write is undone as the timer comes again, while the question still stands.
TEST_F(Sql, TheQuestionsBoundIsKeptOnTheQuestionsOwnClock) {
    fails_if_it_hangs_for(std::chrono::seconds{30});
    db.longest_question_in_a_write = std::chrono::milliseconds{1000};
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
    int looks = 0;
    db.question_clock = [&] {
        ++looks;
        return now;
    };
    std::optional<ServerHold> hold;
    if (testing_on_postgresql()) hold.emplace(Settings{folder.path()}.value("server/database"));
    stock(1);
    Desk there{folder};
    there.ui.on_wait = [] { throw Cancelled{}; };
    const auto until_the_clock_is_looked_at = [&] {
        for (const int before = looks; looks == before;) stand_a_moment();
    };
    here.ui.on_escape_poll = [polls = 0]() mutable { return ++polls == 3; };
    here.ui.expect_box("Cancela el programa (S/N)?", Answer::no);
    here.ui.on_box = [&] {
        until_the_clock_is_looked_at();
        EXPECT_THROW(there.db.insert(item, {2, 1}), Cancelled) << "undone before the bound";
        now += db.longest_question_in_a_write;
        until_the_clock_is_looked_at();
        EXPECT_EQ(failure_of([&] { there.db.insert(item, {2, 1}); }), "(no failure)") << "not undone at the bound";
    };
    EXPECT_EQ(failure_of([&] { db.transaction([&] { db.execute(endless_write().toUtf8().constData()); }); }), given_up);
}

// Esc comes only once the status line says that the write runs long. The words make way for the question, and do not
// come back once its bound has stopped the write: the status line is clear as the write fails.
TEST_F(Sql, TheWordsOfALongWriteGoForGoodOnceTheQuestionsBoundStopsIt) {
    fails_if_it_hangs_for(std::chrono::seconds{60});
    db.longest_question_in_a_write = std::chrono::milliseconds{1000};
    const Text database = Settings{folder.path()}.value("server/database");
    std::optional<ServerHold> hold;
    if (testing_on_postgresql()) hold.emplace(database);
    stock(1);
    here.ui.on_escape_poll = [&] { return here.ui.told() == engine::long_statement_message; };
    here.ui.expect_box("Cancela el programa (S/N)?", Answer::no);
    here.ui.on_box = [&] {
        EXPECT_EQ(here.ui.told(), "");
        stand_until_stopped(folder, database);
    };
    EXPECT_EQ(failure_of([&] { db.transaction([&] { db.execute(endless_write().toUtf8().constData()); }); }), given_up);
    EXPECT_EQ(here.ui.told(), "");
}

// What the server's log says at a warning or worse of the session whose process is `session`, but of the statements
// that the session was asked to stop.
std::vector<Text> complaints_in_the_servers_log(std::int64_t session) {
    QFile log{qEnvironmentVariable("QEV_SERVER_LOG")};
    if (!log.open(QFile::ReadOnly)) return {"no log at " + log.fileName()};
    const Text of_session = Text{" [%1] "}.arg(session);
    std::vector<Text> found;
    for (QByteArray line; !(line = log.readLine()).isEmpty();)
        if (const Text text = Text::fromUtf8(line).trimmed();
            text.contains(of_session) && !text.contains("canceling statement due to user request") &&
            (text.contains("WARNING:") || text.contains("ERROR:") || text.contains("FATAL:")))
            found.push_back(text);
    return found;
}

// The program's own statements leave nothing in the server's log: a writer that finds the turn taken and waits for it
// undoes its try once, and a write undone at the question's bound, inside a level of its own, is undone no more.
TEST_F(Sql, TheProgramsOwnStatementsLeaveTheServersLogClean) {
    if (!testing_on_postgresql()) GTEST_SKIP() << "One machine keeps no log of the program's statements";
    fails_if_it_hangs_for(std::chrono::seconds{60});
    db.longest_question_in_a_write = std::chrono::milliseconds{1000};
    const Text database = Settings{folder.path()}.value("server/database");
    stock(1);
    std::int64_t session = 0;
    db.select("SELECT pg_backend_pid()", {}, [&](const SqlRow& row) { session = row.integer(0); });
    {
        TurnHolder holder{folder};
        here.ui.on_wait = [&] { holder.let_go(); };
        db.insert(item, {1, 2});
        here.ui.on_wait = nullptr;
    }
    {
        ServerHold hold{database};
        here.ui.on_escape_poll = [polls = 0]() mutable { return ++polls == 3; };
        here.ui.expect_box("Cancela el programa (S/N)?", Answer::no);
        here.ui.on_box = [&] { stand_until_stopped(folder, database); };
        EXPECT_EQ(failure_of([&] {
                      db.transaction([&] {
                          db.insert(item, {1, 3});
                          db.transaction([&] { db.execute(endless_write().toUtf8().constData()); });
                      });
                  }),
                  given_up);
    }
    EXPECT_EQ(failure_of([&] { db.insert(item, {1, 4}); }), "(no failure)");
    EXPECT_THAT(complaints_in_the_servers_log(session), testing::IsEmpty());
}

// Past the question's bound the run lets go at once of every record lock that it took, those that the transaction kept
// and those that the run still holds, and its handles no longer hold them; a form's lock, taken before the run, stays
// the form's.
TEST_F(Sql, AWriteUndoneWhileItsClerkIsAskedLetsGoOfTheLocksThatTheRunHolds) {
    fails_if_it_hangs_for(std::chrono::seconds{60});
    db.longest_question_in_a_write = std::chrono::milliseconds{1000};
    const char* const slow_write =
        testing_on_postgresql() ? "UPDATE item SET global = 1 WHERE pg_sleep(1) IS NOT NULL"
                                : "WITH RECURSIVE up(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM up WHERE n < 3000000)"
                                  " UPDATE item SET global = (SELECT max(n) FROM up)";
    stock(1);
    Desk there{folder};
    const RecordLock forms = db.try_lock(item, {1, 1});
    RecordLock runs, theirs;
    here.ui.on_escape_poll = [polls = 0]() mutable { return ++polls == 3; };
    here.ui.expect_box("Cancela el programa (S/N)?", Answer::no);
    here.ui.on_box = [&] {
        while (!(theirs = there.db.try_lock(item, {1, 2}))) {
            QEventLoop standing;
            QTimer::singleShot(10, &standing, &QEventLoop::quit);
            standing.exec();
        }
        EXPECT_TRUE(there.db.try_lock(item, {1, 3}));
        EXPECT_TRUE(there.db.try_lock(remark, {"a", 1}));
        EXPECT_FALSE(there.db.try_lock(item, {1, 1}));
    };
    EXPECT_THROW(db.transaction([&] {
        db.lock_current_record(item, {1, 3});
        runs = db.lock_current_record(item, {1, 2});
        const RecordLock remarks = db.lock_all_records(remark);
        db.execute(slow_write);
        ADD_FAILURE() << "the run went on";
    }),
                 Failure);
    EXPECT_FALSE(runs);
    runs.release();
    EXPECT_TRUE(db.is_locked_elsewhere(item, {1, 2}));
    EXPECT_TRUE(there.db.is_locked_elsewhere(item, {1, 1}));
}

// Stopped between two statements of the work that waits for the writers' turn, as Esc can: the statement that would
// wait for it is not sent, until the engine is itself again.
TEST_F(Sql, AServersWriterStoppedJustBeforeItsWaitForTheTurnNeverBeginsIt) {
    if (!testing_on_postgresql()) GTEST_SKIP() << "One machine's engine is stopped inside its statements";
    fails_if_it_hangs_for(std::chrono::seconds{30});
    const Settings settings{folder.path()};
    auto session = std::make_unique<engine::PostgresqlEngine>(engine::connect_to_server(settings, "qev"));
    engine::PostgresqlEngine& engine = *session;
    engine::Connection connection{here.ui, std::move(session)};
    engine::settle_session(connection, settings, engine.schema_dialect());
    db.transaction([&] {
        db.insert(item, {1, 2});
        engine.set_stopping(true);
        EXPECT_THROW(engine.begin(engine::TransactionKind::writing, true), Cancelled);
        engine.run({"ROLLBACK"}, {});
    });
    engine.set_stopping(false);
    engine.begin(engine::TransactionKind::writing, true);
    engine.run({"ROLLBACK"}, {});
}

}  // namespace
}  // namespace qev
