// The company's files deleted, replaced or written over by a copy while workstations that are real processes have them
// open, and copies put back.
#include <array>
#include <map>
#include <sys/stat.h>

#include <QDir>

#include "platform/tables/engine/sqlite_folder.h"
#include "processes.h"
#include "support/other_connection.h"
#include "support/sqlite_opens.h"

namespace qev {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// What a workstation says once the company's file `name` is no longer the one that it opened, as it refuses `work`.
void expect_told_that_the_file_changed(const char* name, const std::function<void()>& work) {
    try {
        work();
        ADD_FAILURE() << "nothing was said of " << name;
    } catch (const Failure& failure) {
        EXPECT_THAT(failure.message().toStdString(),
                    testing::AllOf(testing::HasSubstr(std::string{"El archivo "} + name + " de la empresa ya no es"),
                                   testing::HasSubstr("Cierre QEV en todos los puestos")));
    }
}

// Deleted, or replaced by another file, each of the company's files: the workstation that holds the one that was there
// stores and locks nothing more, saying so; what it tried is not stored.
TEST_F(Processes, AWorkstationWhoseCompanysFileWasDeletedOrReplacedStoresAndLocksNothingMore) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    for (const char* name : companys_files) {
        for (const bool replaced : {false, true}) {
            SCOPED_TRACE(std::string{name} + (replaced ? " replaced" : " deleted"));
            const TestFolder company{TestFolder::Tables::none};
            std::optional<Desk> clerk{std::in_place, company};
            clerk->db.insert(item, {1, 1});
            { const RecordLock lock = clerk->db.lock_current_record(item, {1, 1}); }
            const Text path = company.path_of(name);
            ASSERT_TRUE(QFile::remove(path));
            if (replaced) company.write(name, "otro");
            expect_told_that_the_file_changed(name, [&] { clerk->db.insert(item, {1, 2}); });
            expect_told_that_the_file_changed(name, [&] { static_cast<void>(clerk->db.try_lock(item, {1, 1})); });
            expect_told_that_the_file_changed(name, [&] {
                clerk->db.transaction([&] { clerk->db.insert(item, {1, 3}); });
            });
            clerk.reset();
            if (!replaced) {
                EXPECT_FALSE(QFile::exists(path)) << "it made the file again";
            }
        }
    }
}

// A restore's copy written over qev.sqlite, and the log and its index deleted, between a workstation's last store and
// its close: nothing more told it that the file changed, and yet it copies nothing of its log into the copy.
TEST_F(Processes, ACopyRestoredOverTheFileAfterAWorkstationsLastStoreGetsNothingOfItsLogAsItCloses) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    const TestFolder company{TestFolder::Tables::none};
    std::optional<Desk> clerk{std::in_place, company};
    clerk->db.insert(item, {1, 1});
    EXPECT_TRUE(
        SqliteConnection{company.path_of("qev.sqlite")}.run("VACUUM INTO '" + company.path_of("copia.sqlite") + "'"));
    clerk->db.insert(item, {1, 2});
    company.write("qev.sqlite", company.read("copia.sqlite"));
    ASSERT_TRUE(QFile::remove(company.path_of("qev.sqlite-wal")));
    ASSERT_TRUE(QFile::remove(company.path_of("qev.sqlite-shm")));
    clerk.reset();

    EXPECT_EQ(sqlite3_tool(here.ui, company, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(sqlite3_tool(here.ui, company, "SELECT group_concat(code) FROM item"), "1");
}

// qev.locks deleted to clear a record, while a workstation has it open: another workstation, started since, takes the
// record through the new file and stores it, and the first one's store is refused rather than written over it.
TEST_F(Processes, NoStoreIsWrittenOverThroughADeletedLocksFile) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    stock(1);
    const RecordLock held = db.lock_current_record(item, {1, 1});
    ASSERT_TRUE(QFile::remove(folder.path_of("qev.locks")));
    OtherProcess other{folder, [](Database& theirs) {
                           const RecordLock lock = theirs.lock_current_record(item, {1, 1});
                           const Item before = *theirs.find(item, 1, 1);
                           Item after = before;
                           after.name = "suyo";
                           theirs.update(item, before, after);
                       }};
    ASSERT_TRUE(other.succeeds());
    const Item before = *db.find(item, 1, 1);
    Item after = before;
    after.name = "mio";
    expect_told_that_the_file_changed("qev.locks", [&] { db.update(item, before, after); });
    EXPECT_EQ(db.find(item, 1, 1)->name, "suyo");
}

// Every file of the folder, by name, with what it holds.
std::map<Text, QByteArray> files_in(const TestFolder& folder) {
    std::map<Text, QByteArray> found;
    for (const Text& name : QDir{folder.path()}.entryList(QDir::Files | QDir::Hidden | QDir::System))
        found[name] = folder.read(name);
    return found;
}

// A copy of the company made by its backup, with a row stored after it by a workstation that was then killed, its log
// left beside the file; every workstation is closed. The copy is at copia.sqlite.
void back_up_and_kill_a_workstation(const TestFolder& company) {
    {
        Desk clerk{company};
        clerk.db.insert(item, {1, 1});
        clerk.db.back_up(Settings{company.path()}, company.path_of("copia.sqlite"), {&item});
    }
    OtherProcess killed{company, [](Database& theirs) {
                            theirs.insert(item, {1, 2});
                            OtherProcess::freeze();
                        }};
    ASSERT_TRUE(killed.freezes());
}

// Put in place of qev.sqlite as cp puts it, into the same file, or as mv does, a file of its own.
void put_back(const TestFolder& company, const Text& copy, bool copied_over) {
    if (copied_over) return company.write("qev.sqlite", company.read(copy));
    ASSERT_EQ(::rename(QFile::encodeName(company.path_of(copy)).constData(),
                       QFile::encodeName(company.path_of("qev.sqlite")).constData()),
              0);
}

// A copy of a company of one row put back by mv, its log and index deleted, as the restore leaves it.
void put_back_a_copy_alone(const TestFolder& company) {
    {
        Desk clerk{company};
        clerk.db.insert(item, {1, 1});
        clerk.db.back_up(Settings{company.path()}, company.path_of("copia.sqlite"), {&item});
    }
    for (const char* side : {"qev.sqlite-wal", "qev.sqlite-shm"}) ASSERT_TRUE(QFile::remove(company.path_of(side)));
    put_back(company, "copia.sqlite", false);
}

ino_t inode_of(const Text& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// The copies that carry the mark: the program's backup, and the one that the docs' command makes with the sqlite3 tool.
enum class Copy { programs, manual };

// A copy of the company, at copia.sqlite, made as `kind` says while `clerk` has it open.
void make_copy(Desk& clerk, const TestFolder& company, Copy kind) {
    const Text copy = company.path_of("copia.sqlite");
    if (kind == Copy::programs) return clerk.db.back_up(Settings{company.path()}, copy, {&item});
    EXPECT_EQ(sqlite3_tool(clerk.ui, company,
                           "VACUUM INTO '" + copy + "'; ATTACH '" + copy +
                               "' AS copia; PRAGMA copia.application_id = 1363498563"),
              "");
}

// The ways in which an administrator writes a copy over qev.sqlite, into the same file.
const std::vector<std::pair<const char*, std::function<void(Ui&, const TestFolder&)>>> ways_of_writing_over{
    {"cp",
     [](Ui& ui, const TestFolder& company) {
         ASSERT_TRUE(
             run_outside(ui, {"cp", {company.path_of("copia.sqlite"), company.path_of("qev.sqlite")}}).succeeded());
     }},
    {"cp --preserve=all",
     [](Ui& ui, const TestFolder& company) {
         ASSERT_TRUE(
             run_outside(ui, {"cp", {"--preserve=all", company.path_of("copia.sqlite"), company.path_of("qev.sqlite")}})
                 .succeeded());
     }},
    {"cp --reflink=auto",
     [](Ui& ui, const TestFolder& company) {
         ASSERT_TRUE(
             run_outside(ui, {"cp", {"--reflink=auto", company.path_of("copia.sqlite"), company.path_of("qev.sqlite")}})
                 .succeeded());
     }},
    {"cat >",
     [](Ui& ui, const TestFolder& company) {
         ASSERT_TRUE(run_outside(ui, {"sh",
                                      {"-c", "cat \"$0\" > \"$1\"", company.path_of("copia.sqlite"),
                                       company.path_of("qev.sqlite")}})
                         .succeeded());
     }},
};

// A marked copy written over the file of a company that a workstation still has open, in the same file, beside the
// workstation's log: its next store, record opened for change and turn to write are refused, saying that the file
// changed; a new workstation is refused naming the files to delete; and as the workstation closes, nothing of its log
// goes into the file, which stays the copy, byte for byte. Once they are deleted, the copy is the company.
TEST_F(Processes, ACopyWrittenOverTheFileOfAnOpenWorkstationGetsNothingOfItsLog) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    for (const Copy kind : {Copy::programs, Copy::manual}) {
        for (const auto& [way, write_over] : ways_of_writing_over) {
            SCOPED_TRACE(std::string{kind == Copy::programs ? "the program's copy, " : "the manual copy, "} + way);
            const TestFolder company{TestFolder::Tables::none};
            std::optional<Desk> clerk{std::in_place, company};
            clerk->db.insert(item, {1, 1});
            make_copy(*clerk, company, kind);
            clerk->db.insert(item, {1, 2});
            const ino_t inode = inode_of(company.path_of("qev.sqlite"));
            write_over(clerk->ui, company);
            ASSERT_EQ(inode_of(company.path_of("qev.sqlite")), inode) << "not written into the same file";
            ASSERT_GT(company.read("qev.sqlite-wal").size(), 0);

            expect_told_that_the_file_changed("qev.sqlite", [&] { clerk->db.insert(item, {1, 3}); });
            expect_told_that_the_file_changed("qev.sqlite", [&] {
                static_cast<void>(clerk->db.try_lock(item, {1, 1}));
            });
            expect_told_that_the_file_changed("qev.sqlite", [&] {
                clerk->db.transaction([&] { clerk->db.insert(item, {1, 4}); });
            });
            Database newcomer{here.ui};
            EXPECT_THAT(failure_of([&] { newcomer.open_local(Settings{company.path()}, item); }).toStdString(),
                        testing::HasSubstr("sin borrar el registro qev.sqlite-wal"));
            clerk.reset();
            EXPECT_TRUE(company.read("qev.sqlite") == company.read("copia.sqlite")) << "its log went into the copy";

            for (const char* side : {"qev.sqlite-wal", "qev.sqlite-shm"})
                ASSERT_TRUE(QFile::remove(company.path_of(side)));
            ASSERT_TRUE(newcomer.open_local(Settings{company.path()}, item));
            EXPECT_THAT(codes(newcomer.walk(item)), ElementsAre(1));
            newcomer.insert(item, {1, 5});
            EXPECT_THAT(codes(newcomer.walk(item)), ElementsAre(1, 5));
        }
    }
}

// The same, two workstations open, whatever the order in which the administrator closes them, deletes the log and its
// index, and opens the company again: the copy comes out whole, with nothing of the old log, as it was copied.
TEST_F(Processes, ACopyWrittenOverTheFileOfOpenWorkstationsComesOutWholeInWhateverOrderTheyCloseAndTheLogGoes) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    enum Step { close_first, close_second, delete_log, open_new };
    for (const std::vector<Step>& steps :
         std::vector<std::vector<Step>>{{close_first, close_second, delete_log},
                                        {delete_log, close_first, close_second},
                                        {close_first, delete_log, close_second},
                                        {close_second, delete_log, open_new, close_first},
                                        {delete_log, open_new, close_second, close_first}}) {
        SCOPED_TRACE(testing::PrintToString(steps));
        const TestFolder company{TestFolder::Tables::none};
        std::array<std::optional<Desk>, 2> clerks;
        for (auto& clerk : clerks) clerk.emplace(company);
        clerks[0]->db.insert(item, {1, 1});
        make_copy(*clerks[0], company, Copy::programs);
        clerks[0]->db.insert(item, {1, 2});
        clerks[1]->db.insert(item, {1, 3});
        ways_of_writing_over.front().second(here.ui, company);

        // Started once the files are deleted, it waits for the old workstations to close, as the docs say.
        std::jthread newcomer;
        std::atomic<bool> stored = false;
        for (const Step step : steps) {
            switch (step) {
            case close_first: clerks[0].reset(); break;
            case close_second: clerks[1].reset(); break;
            case delete_log:
                for (const char* side : {"qev.sqlite-wal", "qev.sqlite-shm"})
                    ASSERT_TRUE(QFile::remove(company.path_of(side)));
                break;
            case open_new:
                newcomer = std::jthread{[&] {
                    ScriptedUi ui;
                    ui.on_wait = [] {};
                    Database theirs{ui};
                    theirs.open_local(Settings{company.path()}, item);
                    theirs.insert(item, {1, 4});
                    stored = true;
                }};
                break;
            }
        }
        newcomer = {};
        const bool opened_new = std::ranges::find(steps, open_new) != steps.end();
        EXPECT_EQ(stored, opened_new);
        const std::vector<int> expected = opened_new ? std::vector{1, 4} : std::vector{1};
        if (!opened_new) {
            EXPECT_TRUE(company.read("qev.sqlite") == company.read("copia.sqlite")) << "a log went into the copy";
        }
        Database opened{here.ui};
        ASSERT_TRUE(opened.open_local(Settings{company.path()}, item));
        EXPECT_EQ(codes(opened.walk(item)), expected);
        opened.insert(item, {1, 6});
        EXPECT_EQ(sqlite3_tool(here.ui, company, "PRAGMA integrity_check"), "ok");
    }
}

// As cp and a shell's > write a copy over qev.sqlite: the file emptied, and then the copy's first `bytes`, all of it
// unless told.
void write_the_copy_over(const TestFolder& company, qsizetype bytes = -1) {
    const QByteArray copy = company.read("copia.sqlite");
    company.write("qev.sqlite", bytes < 0 ? copy : copy.left(bytes));
}

// How much of the copy is in the file at a moment of its writing: none yet, its header and a page, or all of it.
const std::vector<std::pair<const char*, qsizetype>> moments_of_the_copy{
    {"emptied", 0}, {"its first page written", 4096}, {"written whole", -1}};

// A copy written over the file beside the log of a workstation open or killed, as a newcomer opens it: after its look
// for the copy's mark, as SQLite opens the file, emptied, part written or whole, the rest written meanwhile. The
// newcomer never takes the copy for the file that it looked at: it looks again, at a copy put back beside the log of
// the file that it replaced, and is refused naming the files to delete, never told that the copy is damaged; it stores
// nothing, and once the workstation closes, the file is the copy, byte for byte.
TEST_F(Processes, ACopyWrittenOverTheFileAsAWorkstationOpensItIsLookedAtAgainAsACopyPutBack) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    for (const bool killed : {false, true}) {
        for (const auto& [moment, bytes] : moments_of_the_copy) {
            SCOPED_TRACE(std::string{killed ? "beside a killed workstation's log, " : "beside an open workstation, "} +
                         moment);
            const TestFolder company{TestFolder::Tables::none};
            std::optional<Desk> clerk;
            if (killed) {
                back_up_and_kill_a_workstation(company);
            } else {
                clerk.emplace(company);
                clerk->db.insert(item, {1, 1});
                clerk->db.back_up(Settings{company.path()}, company.path_of("copia.sqlite"), {&item});
                clerk->db.insert(item, {1, 2});
            }
            ASSERT_GT(company.read("qev.sqlite-wal").size(), 0);

            // The rest of the copy is written as the newcomer waits in silence, or once it is refused.
            bool landed = false, written = false;
            ScriptedUi ui;
            ui.on_keep_alive = [&] {
                if (landed && !std::exchange(written, true)) write_the_copy_over(company);
            };
            Database newcomer{ui};
            {
                const OnSqlitesOpen landing{company.path_of("qev.sqlite"), [&] {
                                                if (!std::exchange(landed, true)) write_the_copy_over(company, bytes);
                                                return true;
                                            }};
                const Text refusal = failure_of([&] { newcomer.open_local(Settings{company.path()}, item); });
                // SQLite takes an empty file for a new database, and deletes the log beside it unless a workstation
                // has it open: the copy, once written, is then a copy put back beside no log.
                if (killed && bytes == 0) {
                    EXPECT_EQ(refusal, "(no failure)");
                    EXPECT_THAT(codes(newcomer.walk(item)), ElementsAre(1));
                } else {
                    EXPECT_THAT(
                        refusal.toStdString(),
                        testing::HasSubstr("es una copia de seguridad que se puso en lugar de la base de datos"));
                    EXPECT_FALSE(newcomer.is_open());
                }
            }
            ASSERT_TRUE(landed);
            if (!newcomer.is_open()) {
                if (!written) write_the_copy_over(company);
                // Its log, or the log that SQLite deleted as it met the file empty.
                if (clerk) {
                    EXPECT_THAT(failure_of([&] {
                                    clerk->db.insert(item, {1, 3});
                                }).toStdString(),
                                testing::HasSubstr(" de la empresa ya no es el que este puesto abrió"));
                }
                clerk.reset();
                EXPECT_TRUE(company.read("qev.sqlite") == company.read("copia.sqlite")) << "a log went into the copy";
            }
        }
    }
}

// A copy written over the file of an open workstation before one of its stores or checks, or in the middle of a store,
// emptied, part written or whole, the file read meanwhile: the store or the check is told that the file is no longer
// the one that the workstation opened, as the next store is, never that it is damaged; and nothing of its log goes
// into the copy as it closes.
TEST_F(Processes, AStoreOrACheckUnderWayAsACopyIsWrittenOverTheFileIsToldThatTheFileChanged) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    enum class Landing { before_a_store, in_the_middle_of_a_store, before_a_check };
    for (const auto& [landing, named] : {std::pair{Landing::before_a_store, "before a store, "},
                                         {Landing::in_the_middle_of_a_store, "in the middle of a store, "},
                                         {Landing::before_a_check, "before a check, "}}) {
        for (const auto& [moment, bytes] : moments_of_the_copy) {
            SCOPED_TRACE(named + std::string{moment});
            const TestFolder company{TestFolder::Tables::none};
            std::optional<Desk> clerk{std::in_place, company};
            clerk->db.insert_all(item, {{1, 1}, {2, 1}});
            clerk->db.back_up(Settings{company.path()}, company.path_of("copia.sqlite"), {&item});
            // In the file, and no longer in what the workstation keeps of it, which another's store leaves stale.
            EXPECT_TRUE(SqliteConnection{company.path_of("qev.sqlite")}.run("PRAGMA wal_checkpoint(TRUNCATE)"));
            {
                Desk other{company};
                other.db.insert(item, {3, 1});
            }
            expect_told_that_the_file_changed("qev.sqlite", [&] {
                if (landing != Landing::in_the_middle_of_a_store) write_the_copy_over(company, bytes);
                if (landing == Landing::before_a_check) return static_cast<void>(clerk->db.require_sound());
                clerk->db.transaction([&] {
                    static_cast<void>(clerk->db.find(item, 1, 1));
                    if (landing == Landing::in_the_middle_of_a_store) write_the_copy_over(company, bytes);
                    clerk->db.insert(item, {2, 2});
                    static_cast<void>(clerk->db.find(item, 2, 1));
                });
            });
            write_the_copy_over(company);
            expect_told_that_the_file_changed("qev.sqlite", [&] { clerk->db.insert(item, {1, 3}); });
            clerk.reset();
            EXPECT_TRUE(company.read("qev.sqlite") == company.read("copia.sqlite")) << "a log went into the copy";
        }
    }
}

// The documented restore done with a workstation still open: the copy put in place of qev.sqlite, by a new file or
// over the old one, and the log and its index deleted. The open workstation stores nothing more, nor, as it closes,
// copies its log into the copy, which a workstation started meanwhile writes as usual (on a new file; written over,
// it waits for the old one to close).
TEST_F(Processes, ACopyRestoredUnderAnOpenWorkstationComesOutWholeOnceItCloses) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    const auto insert = [](int code) { return Text{"INSERT INTO item (shelf, code) VALUES (1, %1)"}.arg(code); };
    for (const bool in_place : {false, true}) {
        SCOPED_TRACE(in_place ? "copied over the file" : "put in its place");
        const TestFolder company{TestFolder::Tables::none};
        std::optional<Desk> clerk{std::in_place, company};
        clerk->db.insert(item, {1, 1});
        clerk->db.insert(item, {1, 2});
        const Text copy = company.path_of("copia.sqlite");
        EXPECT_TRUE(SqliteConnection{company.path_of("qev.sqlite")}.run("VACUUM INTO '" + copy + "'"));
        clerk->db.insert(item, {1, 3});

        if (in_place) {
            company.write("qev.sqlite", company.read("copia.sqlite"));
        } else {
            ASSERT_EQ(::rename(QFile::encodeName(copy).constData(), QFile::encodeName(company.path_of("qev.sqlite"))),
                      0);
        }
        ASSERT_TRUE(QFile::remove(company.path_of("qev.sqlite-wal")));
        ASSERT_TRUE(QFile::remove(company.path_of("qev.sqlite-shm")));
        expect_told_that_the_file_changed(in_place ? "qev.sqlite-wal" : "qev.sqlite", [&] {
            clerk->db.insert(item, {1, 4});
        });
        if (!in_place) {
            EXPECT_EQ(sqlite3_tool(here.ui, company, insert(5)), "");
        }
        clerk.reset();
        if (in_place) {
            EXPECT_EQ(sqlite3_tool(here.ui, company, insert(5)), "");
        }

        EXPECT_EQ(sqlite3_tool(here.ui, company, "PRAGMA integrity_check"), "ok");
        EXPECT_EQ(sqlite3_tool(here.ui, company, "SELECT group_concat(code) FROM (SELECT code FROM item ORDER BY 1)"),
                  "1,2,5");
    }
}

// The docs' restore done over the file, with a workstation still open on the file that it replaced: a newcomer waits
// for that one to close, as the docs say, told by whom it waits as soon as its first try, a silent second long, has
// failed; and then opens the copy as the company.
TEST_F(Processes, ANewcomerWaitingForAWorkstationLeftOpenOnTheFileThatACopyReplacedIsToldItsNameAfterItsFirstSecond) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    const TestFolder company{TestFolder::Tables::none};
    std::optional<Desk> clerk{std::in_place, company};
    clerk->db.set_workstation("CAJA 2");
    clerk->db.insert(item, {1, 1});
    // A workstation tells the others its name with its first reading.
    clerk->db.snapshot([&] { EXPECT_TRUE(clerk->db.rows(item).any()); });
    clerk->db.back_up(Settings{company.path()}, company.path_of("copia.sqlite"), {&item});
    clerk->db.insert(item, {1, 2});
    write_the_copy_over(company);
    for (const char* side : {"qev.sqlite-wal", "qev.sqlite-shm"}) ASSERT_TRUE(QFile::remove(company.path_of(side)));

    ScriptedUi ui;
    int untold_pauses = 0;
    ui.on_keep_alive = [&] { ++untold_pauses; };
    ui.on_wait = [&] { clerk.reset(); };
    Database newcomer{ui};
    ASSERT_TRUE(newcomer.open_local(Settings{company.path()}, item));
    EXPECT_THAT(ui.waits, told_only(busy + Text{" Espera al puesto CAJA 2."}));
    EXPECT_EQ(untold_pauses, 0) << "a second more of silence after the first try";
    EXPECT_THAT(codes(newcomer.walk(item)), ElementsAre(1));
}

// The restore that forgets the log: the copy put back beside the log of the file that it replaced, which SQLite would
// read into it, as its own. It is refused before anything is opened, naming the files to delete, and nothing in the
// folder changes; once they are deleted, the copy is the company, as it was copied.
TEST_F(Processes, ACopyPutBackBesideTheLogOfTheFileThatItReplacedIsRefusedUntilThatLogIsDeleted) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    for (const bool copied_over : {true, false}) {
        SCOPED_TRACE(copied_over ? "copied over the file" : "moved in its place");
        const TestFolder company{TestFolder::Tables::none};
        back_up_and_kill_a_workstation(company);
        ASSERT_GT(company.read("qev.sqlite-wal").size(), 0);
        put_back(company, "copia.sqlite", copied_over);
        const std::map<Text, QByteArray> before = files_in(company);

        Database opened{here.ui};
        EXPECT_EQ(failure_of([&] { opened.open_local(Settings{company.path()}, item); }),
                  "El archivo " + company.path_of("qev.sqlite") +
                      " es una copia de seguridad que se puso en lugar de la base de datos sin borrar el registro "
                      "qev.sqlite-wal que tiene al lado: es del archivo que la copia reemplazó, y leída con él la "
                      "copia quedaría dañada o con datos que no son suyos. No se abrió ni se cambió nada. Con todos "
                      "los puestos cerrados, borre " +
                      company.path_of("qev.sqlite-wal") + " y, si está, " + company.path_of("qev.sqlite-shm") +
                      ", el índice de ese registro, y vuelva a abrir la empresa.");
        EXPECT_FALSE(opened.is_open());
        EXPECT_TRUE(files_in(company) == before);

        for (const char* side : {"qev.sqlite-wal", "qev.sqlite-shm"}) ASSERT_TRUE(QFile::remove(company.path_of(side)));
        ASSERT_TRUE(opened.open_local(Settings{company.path()}, item));
        EXPECT_THAT(codes(opened.walk(item)), ElementsAre(1));
    }
}

// Put back by mv while a workstation still has the company open, and only the log deleted: the log's index beside the
// copy is the replaced file's, which that workstation still uses. A new workstation is told so, naming the files, and
// nothing is opened; once every workstation is closed and the index deleted, the copy is the company.
TEST_F(Processes, ACopyPutBackBesideTheLogsIndexThatAnOpenWorkstationStillUsesIsRefusedNamingIt) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    const TestFolder company{TestFolder::Tables::none};
    std::optional<Desk> clerk{std::in_place, company};
    clerk->db.insert(item, {1, 1});
    clerk->db.back_up(Settings{company.path()}, company.path_of("copia.sqlite"), {&item});
    clerk->db.insert(item, {1, 2});
    put_back(company, "copia.sqlite", false);
    ASSERT_TRUE(QFile::remove(company.path_of("qev.sqlite-wal")));

    Database newcomer{here.ui};
    EXPECT_EQ(failure_of([&] { newcomer.open_local(Settings{company.path()}, item); }),
              "El archivo " + company.path_of("qev.sqlite") +
                  " es una copia de seguridad que se puso en lugar de la base de datos mientras un puesto seguía "
                  "abierto: el índice del registro " +
                  company.path_of("qev.sqlite-shm") +
                  " que tiene al lado es del archivo que la copia reemplazó, y ese puesto lo sigue usando. No se abrió "
                  "ni se cambió nada. Cierre QEV en todos los puestos, borre ese índice y, si está, " +
                  company.path_of("qev.sqlite-wal") + ", y vuelva a abrir la empresa.");
    EXPECT_EQ(company.read("qev.sqlite").mid(68, 4), "QEVC");
    clerk.reset();
    ASSERT_TRUE(QFile::remove(company.path_of("qev.sqlite-shm")));
    ASSERT_TRUE(newcomer.open_local(Settings{company.path()}, item));
    EXPECT_THAT(codes(newcomer.walk(item)), ElementsAre(1));
}

// A copy put back is in the rollback journal's mode until its first opener makes it the log's. Another opener that
// meets it in the middle of that is refused at once, where waiting could deadlock; it tries again in silence, since
// the silent while had barely begun, and opens the company as soon as the first lets go.
TEST_F(Processes, AWorkstationThatOpensACopyPutBackAsAnotherMakesItTheLogsWaitsInSilence) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    const TestFolder company{TestFolder::Tables::none};
    put_back_a_copy_alone(company);
    ASSERT_EQ(company.read("qev.sqlite").at(18), 1) << "the copy is already in the log's mode";
    // As the first opener holds it while it makes the file the log's.
    SqliteConnection first{company.path_of("qev.sqlite")};
    ASSERT_TRUE(first.run("BEGIN IMMEDIATE"));
    bool let_go = false;
    ScriptedUi ui;
    ui.on_keep_alive = [&] {
        if (!std::exchange(let_go, true)) first.run("ROLLBACK");
    };
    Database opened{ui};
    ASSERT_TRUE(opened.open_local(Settings{company.path()}, item));
    EXPECT_TRUE(let_go) << "it never waited";
    EXPECT_THAT(ui.waits, testing::IsEmpty());
    EXPECT_THAT(codes(opened.walk(item)), ElementsAre(1));
}

// Two workstations open a copy put back, beside no log, at once: the one that looked at the log before the other took
// the mark off, and at the mark after the other wrote into the log, opens it as the company, since the log that it saw
// was empty then.
TEST_F(Processes, ACopyPutBackIsOpenedByAWorkstationThatLookedAtItWhileAnotherOpenedItAndWrote) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    const TestFolder company{TestFolder::Tables::none};
    put_back_a_copy_alone(company);
    std::optional<Desk> other;
    EXPECT_NO_THROW(engine::accept_copy_put_back(company.path(), false, [&] {
        other.emplace(company);
        other->db.insert(item, {1, 2});
        ASSERT_GT(company.read("qev.sqlite-wal").size(), 0);
    }));
    ASSERT_TRUE(other);
    Database opened{here.ui};
    ASSERT_TRUE(opened.open_local(Settings{company.path()}, item));
    EXPECT_THAT(codes(opened.walk(item)), ElementsAre(1, 2));
}

// Opened as the company, a copy put back beside no log, or beside the empty one that the last workstation to close
// left, is the company's file from then on, and its log its own from its first write. A workstation killed after that
// write, or a power cut, the files as they stood, leaves a log that is read into the file whole, as it is into the
// company's file that was never copied.
TEST_F(Processes, TheLogOfAWorkstationKilledOrOfAPowerCutIsReadWholeAsBeforeThoughTheFileWasACopyPutBack) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    enum class File { own, copy_beside_no_log, copy_beside_an_empty_log };
    for (const auto& [file, named] : {std::pair{File::own, "the company's own file"},
                                      {File::copy_beside_no_log, "a copy put back beside no log"},
                                      {File::copy_beside_an_empty_log, "a copy put back beside an empty log"}}) {
        SCOPED_TRACE(named);
        const TestFolder company{TestFolder::Tables::none}, cut{TestFolder::Tables::none};
        {
            Desk clerk{company};
            clerk.db.insert(item, {1, 1});
            if (file != File::own) clerk.db.back_up(Settings{company.path()}, company.path_of("copia.sqlite"), {&item});
        }
        if (file != File::own) {
            put_back(company, "copia.sqlite", false);
            ASSERT_EQ(company.read("qev.sqlite-wal").size(), 0);
            if (file == File::copy_beside_no_log)
                for (const char* side : {"qev.sqlite-wal", "qev.sqlite-shm"}) QFile::remove(company.path_of(side));
            ASSERT_EQ(company.read("qev.sqlite").mid(68, 4), "QEVC");
        }
        OtherProcess killed{company, [](Database& theirs) {
                                theirs.insert(item, {1, 2});
                                OtherProcess::freeze();
                            }};
        ASSERT_TRUE(killed.freezes());
        for (const auto& [name, contents] : files_in(company)) cut.write(name, contents);
        killed.kill();

        for (const TestFolder* left : {&company, &cut}) {
            SCOPED_TRACE(left == &cut ? "the power cut" : "the kill");
            ASSERT_GT(left->read("qev.sqlite-wal").size(), 0);
            EXPECT_EQ(left->read("qev.sqlite").mid(68, 4), QByteArray(4, '\0'));
            Database opened{here.ui};
            ASSERT_TRUE(opened.open_local(Settings{left->path()}, item));
            EXPECT_THAT(codes(opened.walk(item)), ElementsAre(1, 2));
        }
    }
}

}  // namespace
}  // namespace qev
