// A workstation's locks beside the sqlite3 tool, the programs that it starts, its other connections and what opens the
// company's files in its process.
#include <spawn.h>

#include <QScopeGuard>

#include "processes.h"
#include "support/other_connection.h"

namespace qev {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Closing any descriptor of a file drops every classic record lock that the process holds on it: the tool would take
// itself for the last to close, copy the log into the file and delete it, and the workstation's next write would go to
// the deleted log and be lost. Nor do the record locks and the writers' turn go.
TEST_F(Processes, DescriptorsOfTheCompanysFilesClosedElsewhereInTheProcessLeaveTheWorkstationItsLocks) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    stock(1);
    const RecordLock held = db.lock_current_record(item, {1, 1});
    for (const char* name : companys_files) ASSERT_TRUE(QFile::exists(folder.path_of(name))) << name;
    open_and_close_the_companys_files(folder);

    OtherProcess locker{folder, [](Database& theirs) {
                            if (theirs.try_lock(item, {1, 1})) _exit(EXIT_FAILURE);
                        }};
    EXPECT_TRUE(locker.succeeds()) << "another workstation took the record's lock";
    EXPECT_EQ(sqlite3_tool(here.ui, folder, "SELECT count(*) FROM item"), "1");
    EXPECT_TRUE(QFile::exists(folder.path_of("qev.sqlite-wal"))) << "the tool took itself for the last";
    db.insert(item, {1, 2});
    EXPECT_EQ(sqlite3_tool(here.ui, folder, "SELECT count(*) FROM item"), "2");

    db.transaction([&] {
        db.insert(item, {1, 3});
        open_and_close_the_companys_files(folder);
        OtherProcess writer{folder, [](Desk& desk) {
                                desk.ui.on_wait = [] { throw Cancelled{}; };
                                try {
                                    desk.db.insert(item, {2, 1});
                                } catch (const Cancelled&) {
                                    _exit(EXIT_SUCCESS);
                                }
                                _exit(EXIT_FAILURE);
                            }};
        EXPECT_TRUE(writer.succeeds()) << "another workstation wrote in this one's turn";
    });
    EXPECT_THAT(codes(db.walk(item)), ElementsAre(1, 2, 3));
}

// The tool's write makes a workstation wait until it commits, and a workstation's makes the tool wait, whatever
// descriptor of the company's files the process opened and closed in the middle of it.
TEST_F(Processes, TheSqliteToolAndAWorkstationWaitForEachOthersWrites) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    fails_if_it_hangs_for(std::chrono::seconds{30});
    stock(1);
    const Text inside = folder.path_of("dentro.txt");
    int to_tool[2]{};
    ASSERT_EQ(pipe2(to_tool, O_CLOEXEC), 0);
    const pid_t tool = fork();
    ASSERT_GE(tool, 0);
    if (tool == 0) {
        dup2(to_tool[0], STDIN_FILENO);
        close(to_tool[1]);
        execlp("sqlite3", "sqlite3", QFile::encodeName(folder.path_of("qev.sqlite")).constData(), nullptr);
        _exit(EXIT_FAILURE);
    }
    close(to_tool[0]);
    const auto tell_tool = [&](const QByteArray& lines) {
        EXPECT_EQ(write(to_tool[1], lines.constData(), lines.size()), lines.size());
    };
    tell_tool("BEGIN IMMEDIATE; INSERT INTO item (shelf, code) VALUES (1, 2);\n.system echo > " +
              QFile::encodeName(inside) + "\n");
    first_line_when_written(inside);
    here.ui.on_wait = [&, told = false]() mutable {
        if (!std::exchange(told, true)) tell_tool("COMMIT;\n");
    };
    db.insert(item, {1, 3});
    EXPECT_THAT(here.ui.waits, testing::Contains(busy));
    close(to_tool[1]);
    int status = -1;
    waitpid(tool, &status, 0);
    EXPECT_EQ(status, 0);

    db.transaction([&] {
        db.insert(item, {1, 4});
        open_and_close_the_companys_files(folder);
        EXPECT_THAT(sqlite3_tool(here.ui, folder, "INSERT INTO item (shelf, code) VALUES (1, 5)"),
                    testing::HasSubstr("database is locked"));
    });
    EXPECT_EQ(sqlite3_tool(here.ui, folder, "SELECT group_concat(code) FROM item"), "1,2,3,4");
}

// A program that a workstation starts holds none of its locks, however it is started: by fork and exec as the
// workstation starts one, or by a library's spawn, which runs no handler of a fork. Once the workstation is killed, the
// tool writes at once, though the program still runs.
TEST_F(Processes, AKilledWorkstationsLocksGoWithItThoughAProgramThatItStartedStillRuns) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    fails_if_it_hangs_for(std::chrono::seconds{30});
    stock(1);
    const Text started = folder.path_of("programa.txt");
    // It writes its number, and stays.
    const QStringList program{"sh", "-c", "echo $$ > \"$0\"; exec sleep 60", started};
    const std::pair<const char*, std::function<void()>> ways[]{
        {"by fork and exec",
         [&] {
             ScriptedUi ui;
             run_outside(ui, {.program = program[0], .arguments = program.mid(1)});
         }},
        {"by spawn",
         [&] {
             std::vector<QByteArray> texts;
             for (const Text& each : program) texts.push_back(each.toUtf8());
             std::vector<char*> arguments;
             for (QByteArray& text : texts) arguments.push_back(text.data());
             arguments.push_back(nullptr);
             pid_t spawned = 0;
             if (posix_spawnp(&spawned, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
                 _exit(EXIT_FAILURE);
             OtherProcess::freeze();
         }},
    };
    for (int code = 2; const auto& [way, start] : ways) {
        SCOPED_TRACE(way);
        QFile::remove(started);
        OtherProcess holder{folder, [&](Database& theirs) {
                                theirs.transaction([&] {
                                    theirs.insert(item, {2, code});
                                    start();
                                });
                            }};
        const pid_t running = first_line_when_written(started).toInt();
        const auto ending = qScopeGuard([&] { ::kill(running, SIGKILL); });
        const Text insert = Text{"INSERT INTO item (shelf, code) VALUES (1, %1)"}.arg(code);
        EXPECT_THAT(sqlite3_tool(here.ui, folder, insert), testing::HasSubstr("database is locked"));
        holder.kill();
        EXPECT_EQ(sqlite3_tool(here.ui, folder, insert), "");
        EXPECT_EQ(::kill(running, 0), 0) << "the program ended before its test";
        ++code;
    }
    EXPECT_THAT(codes(db.walk(item)), ElementsAre(1, 2, 3));
}

// The workstation's own connection, a second workstation's and the log's copier, in one process, share its locks on
// each file: each waits for the others' writes, and reads them once they are committed, as another process does.
TEST_F(Processes, ConnectionsOfOneProcessReadAndWriteBesideTheLogsCopierAsProcessesDo) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    Desk there{folder};
    const std::vector<Remark> remarks(100, Remark{"nota", {}, Text(2000, u'x')});
    // Past the length at which the copier copies, several times over.
    for (int round = 1; round <= 30; ++round) {
        db.insert(item, {1, round});
        there.db.insert_all(remark, remarks);
        EXPECT_EQ(there.db.rows(item).count(), round);
        EXPECT_EQ(db.rows(remark).count(), std::ssize(remarks) * round);
    }
    SqliteConnection another{folder.path_of("qev.sqlite")};
    db.transaction([&] {
        db.insert(item, {2, 1});
        EXPECT_FALSE(another.run("INSERT INTO item (shelf, code) VALUES (2, 2)")) << "it wrote in another's write";
        EXPECT_EQ(another.run("SELECT count(*) FROM item"), "30");
    });
    EXPECT_EQ(another.run("INSERT INTO item (shelf, code) VALUES (2, 2)"), "");
    EXPECT_EQ(there.db.rows(item).count(), 32);
    EXPECT_EQ(sqlite3_tool(here.ui, folder, "SELECT count(*) FROM item"), "32");
    EXPECT_EQ(sqlite3_tool(here.ui, folder, "PRAGMA integrity_check"), "ok");
}

}  // namespace
}  // namespace qev
