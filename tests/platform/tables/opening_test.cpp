// Opening a database, and losing it.
#include <filesystem>
#include <string_view>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QUuid>

#include "platform/tables/engine/sqlite_folder.h"
#include "small_tables.h"
#include "support/other_connection.h"
#include "support/server_administrator.h"
#include "support/standin_server.h"

namespace qev {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

std::string message_of(const std::function<void()>& action) {
    return failure_of(action).toStdString();
}

// Its key completes its first tag to its second.
struct Stamp {
    int code{};
    Date day;
};
inline constexpr Tag<Stamp> STAMP{"STAMP"};
inline constexpr Tag<Stamp> STAMPDAY{"STAMPDAY"};
inline constexpr Tag<Stamp> STAMPDAYCODE{"STAMPDAYCODE"};
const Table<Stamp> stamp{
    "stamp",
    0,
    {field(&Stamp::code, "code", number(6)), field(&Stamp::day, "day", date())},
    {key(STAMP, {&Stamp::code}), tag(STAMPDAY, {&Stamp::day}), tag(STAMPDAYCODE, {&Stamp::day, &Stamp::code})}};

std::vector<Text> index_names(Database& db) {
    std::vector<Text> indexes;
    db.select(testing_on_postgresql() ? "SELECT indexname FROM pg_indexes WHERE schemaname = 'public'"
                                      : "SELECT name FROM sqlite_master WHERE type = 'index'",
              {}, [&](const SqlRow& row) { indexes.push_back(row.text(0)); });
    return indexes;
}

class Opening : public testing::Test {
protected:
    // The folder's own file, on either engine: on a server's run its qev.ini names the server, which a folder with a
    // file of its own may not.
    void leave_the_server() {
        settings.set("server/host", {});
        settings.set("server/database", {});
    }
    void create_local_tables() {
        leave_the_server();
        Database creator{ui};
        creator.create_local(settings);
        creator.create_missing({&item, &remark});
    }

    TestFolder folder{TestFolder::Tables::none};
    Settings settings{folder.path()};
    ScriptedUi ui;
    Database db{ui};
};

TEST_F(Opening, NeverCreatesADatabase) {
    leave_the_server();
    EXPECT_FALSE(db.open_local(settings, item));
    Settings server = settings;
    server.set("server/host", folder.path());
    server.set("server/database", "qev");
    EXPECT_THAT(message_of([&] { db.connect(server); }), HasSubstr("No se pudo conectar"));
    EXPECT_FALSE(QFile::exists(folder.path_of("qev.sqlite")));

    Database{ui}.create_local(settings);
    EXPECT_FALSE(db.open_local(settings, item));
    EXPECT_EQ(message_of([&] { db.find(item, 1, 1); }), "La base de datos no está abierta.");
    create_local_tables();
    EXPECT_TRUE(db.open_local(settings, item));
}

// Every program opens so: beside a server named in qev.ini, which of the two is the company would be a guess.
TEST_F(Opening, RefusesAFolderWithADatabaseOfItsOwnWhoseSettingsNameAServer) {
    if (testing_on_postgresql()) GTEST_SKIP() << "Its folder names a server already";
    create_local_tables();
    for (const char* key : {"server/host", "server/database"}) {
        Settings server = settings;
        server.set(key, "plata");
        EXPECT_THAT(message_of([&] { db.open_local(server, item); }),
                    HasSubstr("tiene su propia base de datos, qev.sqlite, y su qev.ini indica un servidor en [server]"))
            << key;
        EXPECT_FALSE(db.is_open());
    }
}

TEST_F(Opening, AddsOnlyWhatIsMissingAndNamesIndexesAfterTheirTags) {
    folder.open(db);
    db.create_missing({&item});
    db.insert(item, {1, 1});
    db.execute("DROP INDEX bydate");
    for (int again = 0; again < 2; ++again) db.create_missing({&item, &remark});

    EXPECT_THAT(index_names(db), UnorderedElementsAre("item_item", "byname", "bydate", "byprice", "remark_byname"));
    EXPECT_TRUE(db.exists(item, 1, 1));
}

TEST_F(Opening, TwoTagsThatOrderAlikeShareAnIndex) {
    folder.open(db);
    for (int again = 0; again < 2; ++again) db.create_missing({&stamp});
    EXPECT_THAT(index_names(db), UnorderedElementsAre("stamp_stamp", "stampday"));

    db.insert_all(stamp, {{3, day("02/01/2026")}, {1, day("02/01/2026")}, {2, day("01/01/2026")}});
    std::vector<int> codes;
    for (const Stamp& each : db.walk(stamp, STAMPDAYCODE)) codes.push_back(each.code);
    EXPECT_THAT(codes, testing::ElementsAre(2, 1, 3));
}

// Said with what to keep, the file with its log, wherever the damage is met.
TEST_F(Opening, ADamagedFileIsSaidToBe) {
    create_local_tables();
    const QByteArray sound = folder.read("qev.sqlite");
    const auto damage_said = AllOf(HasSubstr("dañada"), HasSubstr("Guarde aparte qev.sqlite junto con su registro"));
    folder.write("qev.sqlite", QByteArray(sound.size(), 'x'));
    EXPECT_THAT(message_of([&] { db.open_local(settings, item); }), damage_said);

    folder.write("qev.sqlite", sound.left(4096).leftJustified(sound.size(), 'x'));
    ASSERT_TRUE(db.open_local(settings, item));
    EXPECT_THAT(message_of([&] { db.walk(item).all(); }), damage_said);
    EXPECT_THAT(message_of([&] { db.require_sound(); }), damage_said);
}

// As a workstation left it when it closed, and as one killed with a change still in the file's log.
TEST_F(Opening, AReadOnlyFolderCanOnlyBeRead) {
    using std::filesystem::perms;
    create_local_tables();
    const TestFolder killed{TestFolder::Tables::none};
    if (!testing_on_postgresql()) {
        Database writer{ui};
        ASSERT_TRUE(writer.open_local(settings, item));
        writer.insert(item, {1, 1});
        for (const char* suffix : {"", "-wal", "-shm"}) {
            const Text name = Text{"qev.sqlite"} + suffix;
            if (QFile::exists(folder.path_of(name))) killed.write(name, folder.read(name));
        }
        writer.remove(item, 1, 1);
    }
    for (const TestFolder* shown : std::initializer_list<const TestFolder*>{&folder, &killed}) {
        if (testing_on_postgresql() && shown == &killed) continue;
        const std::string path = shown->path().toStdString();
        std::filesystem::permissions(path, perms{0555});
        const bool was_root = seteuid(65534) == 0;  // root may write anywhere
        const auto restoring = qScopeGuard([&] {
            EXPECT_TRUE(!was_root || seteuid(getuid()) == 0);
            std::filesystem::permissions(path, perms::owner_all);
        });

        Database reader{ui};
        ASSERT_TRUE(reader.open_local(shown == &folder ? settings : Settings{shown->path()}, item));
        EXPECT_THAT(message_of([&] { reader.insert(item, {1, 2}); }), HasSubstr("No hay permiso"));
        EXPECT_THAT(message_of([&] { reader.lock_all_records(item); }), HasSubstr("No hay permiso"));
        EXPECT_EQ(reader.rows(item).count(), shown == &killed ? 1 : 0);
    }
}

// As an older program left it, without the log, which a file that this user cannot write keeps; and a copy put back,
// never yet opened as the company, whose mark he leaves for the first who can write it.
TEST_F(Opening, AFileThatCannotBeWrittenIsStillReadAsItIs) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    using std::filesystem::perms;
    create_local_tables();
    const std::pair<const char*, std::function<void()>> files[]{
        {"as an older program left it",
         [&] {
             SqliteConnection older{folder.path_of("qev.sqlite")};
             ASSERT_TRUE(older.run("PRAGMA journal_mode = DELETE"));
             ASSERT_TRUE(older.run("INSERT INTO item (shelf, code) VALUES (1, 1)"));
         }},
        {"a copy put back",
         [&] {
             {
                 Database writer{ui};
                 ASSERT_TRUE(writer.open_local(settings, item));
                 writer.back_up(settings, folder.path_of("copia.sqlite"), {&item});
             }
             for (const char* side : {"qev.sqlite-wal", "qev.sqlite-shm", "qev.sqlite"})
                 QFile::remove(folder.path_of(side));
             ASSERT_TRUE(QFile::rename(folder.path_of("copia.sqlite"), folder.path_of("qev.sqlite")));
             ASSERT_EQ(folder.read("qev.sqlite").mid(68, 4), "QEVC");
         }},
    };
    const std::string path = folder.path().toStdString();
    for (const auto& [named, make] : files) {
        SCOPED_TRACE(named);
        make();
        const QByteArray file = folder.read("qev.sqlite");
        std::filesystem::permissions(path, perms::all);
        std::filesystem::permissions(path + "/qev.sqlite", perms{0444});
        const bool was_root = seteuid(65534) == 0;  // root may write anywhere
        const auto restoring = qScopeGuard([&] {
            EXPECT_TRUE(!was_root || seteuid(getuid()) == 0);
            std::filesystem::permissions(path, perms::owner_all);
            std::filesystem::permissions(path + "/qev.sqlite", perms::owner_read | perms::owner_write);
        });

        Database reader{ui};
        ASSERT_TRUE(reader.open_local(settings, item));
        EXPECT_THAT(message_of([&] { reader.insert(item, {1, 2}); }), HasSubstr("No hay permiso"));
        EXPECT_EQ(reader.rows(item).count(), 1);
        EXPECT_TRUE(folder.read("qev.sqlite") == file);
    }
}

// Another user, who may write the folder, commits while this one, who may only read it, has the company open: each read
// sees every commit made before it, through the log, and the file is found sound, not stale or damaged-looking.
TEST_F(Opening, AReaderWhoMayOnlyReadSeesEachCommitMadeBeforeItsRead) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    using std::filesystem::perms;
    constexpr int committed = 3000;
    create_local_tables();
    const std::string path = folder.path().toStdString();
    std::filesystem::permissions(path, perms{0555});
    const auto restoring = qScopeGuard([&] { std::filesystem::permissions(path, perms::owner_all); });
    const auto as_another_user = [](const std::function<void()>& work) {
        const bool was_root = seteuid(65534) == 0;  // root may write anywhere
        const auto back = qScopeGuard([&] { EXPECT_TRUE(!was_root || seteuid(getuid()) == 0); });
        work();
    };

    auto reader = std::make_unique<Database>(ui);
    as_another_user([&] { ASSERT_TRUE(reader->open_local(settings, item)); });
    EXPECT_EQ(reader->rows(item).count(), 0);
    // In a process of its own, as the other user's workstation: the sqlite3 shell, started without Qt, whose start of
    // a program ThreadSanitizer cannot follow.
    const QByteArray file = QFile::encodeName(folder.path_of("qev.sqlite"));
    const QByteArray statements =
        Text{
            "WITH RECURSIVE code(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM code WHERE n < %1)"
            " INSERT INTO item (shelf, code) SELECT 1, n FROM code; PRAGMA wal_checkpoint(TRUNCATE);"}
            .arg(committed)
            .toUtf8();
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        execlp("sqlite3", "sqlite3", file.constData(), statements.constData(), nullptr);
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(reader->rows(item).count(), committed);
    EXPECT_EQ(failure_of([&] { reader->require_sound(Database::Check::quick); }), "(no failure)");

    // Without the log and its index beside the file, the last commits cannot be read, and the reader is refused.
    reader.reset();
    for (const char* side : {"qev.sqlite-wal", "qev.sqlite-shm"}) QFile::remove(folder.path_of(side));
    Database refused{ui};
    as_another_user([&] {
        EXPECT_THAT(message_of([&] { refused.open_local(settings, item); }),
                    HasSubstr("está en una carpeta en la que este usuario sólo puede leer"));
    });
}

// As while another workstation commits, when it holds the whole file.
TEST_F(Opening, AReaderNeverWaitsForAWriterOfAnotherWorkstation) {
    if (testing_on_postgresql()) GTEST_SKIP() << "A server's readers never wait for its writers";
    create_local_tables();
    ASSERT_TRUE(db.open_local(settings, item));
    db.insert(item, {1, 1});
    SqliteConnection writer{folder.path_of("qev.sqlite")};
    ASSERT_TRUE(writer.run("BEGIN EXCLUSIVE"));
    ASSERT_TRUE(writer.run("INSERT INTO item (shelf, code) VALUES (1, 2)"));
    ui.on_wait = [&] { writer.run("ROLLBACK"); };

    EXPECT_EQ(db.walk(item).all(), (std::vector<Item>{{1, 1}}));
    EXPECT_THAT(ui.waits, testing::IsEmpty());
    writer.run("ROLLBACK");
}

// What may stand where a plain file is expected, how to make it, and the end of its refusal.
struct NoPlainFile {
    const char* kind;
    std::function<int(const QByteArray&)> make;
    Text said;
};

std::vector<NoPlainFile> no_plain_files(const QByteArray& victim) {
    const Text link = " es un enlace simbólico y no un archivo común: no se abre.",
               unlike = " no es un archivo común, sino una carpeta, una tubería o un dispositivo: no se lee.";
    return {
        {"a link to a file", [victim](const QByteArray& path) { return symlink(victim.constData(), path.constData()); },
         link},
        {"a loop of links", [](const QByteArray& path) { return symlink(path.constData(), path.constData()); }, link},
        {"a link to a device", [](const QByteArray& path) { return symlink("/dev/zero", path.constData()); }, link},
        {"a folder", [](const QByteArray& path) { return mkdir(path.constData(), 0700); }, unlike},
        {"a pipe", [](const QByteArray& path) { return mkfifo(path.constData(), 0600); }, unlike},
    };
}

// Whoever can write the folder may put anything in place of the files that hold the record locks and the writers'
// line: a link is never followed nor what it leads to written, and whatever is no plain file is refused by its name,
// not taken for a lack of permission.
TEST_F(Opening, ASideFileIsUsedOnlyWhenItIsAPlainFileAndAnythingElseIsRefusedByName) {
    if (testing_on_postgresql()) GTEST_SKIP() << "A server keeps the locks and the writers' line itself";
    create_local_tables();
    folder.write("victim.txt", "victim-c");
    const std::vector<NoPlainFile> kinds = no_plain_files(QFile::encodeName(folder.path_of("victim.txt")));
    const struct {
        const char* name;
        Text what;
        std::function<void(Database&)> use;
    } files[]{
        {"qev.turn", "El archivo de turnos de escritura",
         [](Database& db) {
             db.insert(item, {1, 1});
         }},
        {"qev.locks", "El archivo de reservas",
         [](Database& db) {
             (void)db.try_lock(item, {1, 1});
         }},
    };
    for (const auto& [name, what, use] : files) {
        for (const auto& [kind, make, said] : kinds) {
            std::filesystem::remove_all(folder.path_of(name).toStdString());
            ASSERT_EQ(make(QFile::encodeName(folder.path_of(name))), 0) << kind;
            Database fresh{ui};
            ASSERT_TRUE(fresh.open_local(settings, item));
            EXPECT_EQ(failure_of([&] { use(fresh); }), what + u' ' + folder.path_of(name) + said)
                << name << ", " << kind;
        }
        std::filesystem::remove_all(folder.path_of(name).toStdString());
    }
    EXPECT_EQ(folder.read("victim.txt"), "victim-c");
    ASSERT_TRUE(db.open_local(settings, item));
    EXPECT_FALSE(db.rows(item).any());
}

// The log and its index, which SQLite opens itself, were said to be a lack of permission, and a log of no bytes was
// left beside an index that is a link; too few file handles were said the same.
TEST_F(Opening, ALogOrItsIndexThatIsNoPlainFileIsRefusedByNameAndNothingIsLeft) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    create_local_tables();
    const auto remove_side_files = [&] {
        for (const char* side : {"qev.sqlite-wal", "qev.sqlite-shm"})
            std::filesystem::remove_all(folder.path_of(side).toStdString());
    };
    remove_side_files();
    folder.write("victim.txt", "victim-c");
    const std::vector<NoPlainFile> kinds = no_plain_files(QFile::encodeName(folder.path_of("victim.txt")));
    const std::pair<const char*, Text> files[]{{"qev.sqlite-wal", "El registro de la base de datos"},
                                               {"qev.sqlite-shm", "El índice del registro de la base de datos"}};
    for (const auto& [name, what] : files) {
        for (const auto& [kind, make, said] : kinds) {
            ASSERT_EQ(make(QFile::encodeName(folder.path_of(name))), 0) << kind;
            Database fresh{ui};
            EXPECT_EQ(failure_of([&] { fresh.open_local(settings, item); }), what + u' ' + folder.path_of(name) + said)
                << name << ", " << kind;
            EXPECT_EQ(QDir{folder.path()}.entryList({"qev.sqlite-*"}, QDir::AllEntries | QDir::System),
                      QStringList{name})
                << name << ", " << kind;
            remove_side_files();
        }
    }
    EXPECT_EQ(folder.read("victim.txt"), "victim-c");

    rlimit usual{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &usual), 0);
    // Room for one file more: SQLite opens the file, then fails on its log.
    std::set<int> open;
    for (const Text& handle : QDir{"/proc/self/fd"}.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        open.insert(handle.toInt());
    rlimit few = usual;
    few.rlim_cur = 0;
    for (int free = 0; free < 1; ++few.rlim_cur) free += open.contains(static_cast<int>(few.rlim_cur)) ? 0 : 1;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &few), 0);
    Text told;
    {
        const auto restoring = qScopeGuard([&] { setrlimit(RLIMIT_NOFILE, &usual); });
        Database crowded{ui};
        told = failure_of([&] { crowded.open_local(settings, item); });
    }
    EXPECT_THAT(told.toStdString(),
                HasSubstr("No se puede abrir la base de datos " + folder.path_of("qev.sqlite").toStdString()));
    EXPECT_THAT(told.toStdString(), HasSubstr("ulimit -n"));
    ASSERT_TRUE(db.open_local(settings, item));
    EXPECT_FALSE(db.rows(item).any());
}

// SQLite looks for a leftover rollback journal even in write-ahead mode, and would wait for ever on a pipe there. The
// database or its journal as a link (even to a sound database elsewhere, beside which its log and index would be
// made), a folder, a pipe or a device is refused by its name, within the hang bound, whether the company is opened or
// set up, and nothing is left beside it.
TEST_F(Opening, TheDatabaseOrItsJournalThatIsNoPlainFileIsRefusedByNameAndNothingIsLeft) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    fails_if_it_hangs_for(std::chrono::seconds{20});
    create_local_tables();
    folder.fold_log_into_file();
    for (const char* side : {"qev.sqlite-wal", "qev.sqlite-shm"})
        std::filesystem::remove_all(folder.path_of(side).toStdString());
    // What a link leads to: a sound database of another folder.
    const QDir aside{folder.path_of("aparte")};
    ASSERT_TRUE(aside.mkpath(".") && QFile::copy(folder.path_of("qev.sqlite"), aside.filePath("qev.sqlite")));
    const QByteArray sound = folder.read("qev.sqlite");
    const std::pair<const char*, Text> files[]{{"qev.sqlite", "La base de datos"},
                                               {"qev.sqlite-journal", "El diario de reversión de la base de datos"}};
    const std::pair<const char*, std::function<void(Database&)>> openings[]{
        {"opened", [&](Database& fresh) { fresh.open_local(settings, item); }},
        {"set up", [&](Database& fresh) { fresh.create_local(settings); }}};
    for (const auto& [name, what] : files) {
        const bool is_database = name == Text{"qev.sqlite"};
        ASSERT_TRUE(!is_database || QFile::rename(folder.path_of(name), folder.path_of("guardada")));
        for (const auto& [kind, make, said] : no_plain_files(QFile::encodeName(aside.filePath("qev.sqlite")))) {
            for (const auto& [opening, open] : openings) {
                ASSERT_EQ(make(QFile::encodeName(folder.path_of(name))), 0) << kind;
                Database fresh{ui};
                EXPECT_EQ(failure_of([&] { open(fresh); }), what + u' ' + folder.path_of(name) + said)
                    << name << ", " << kind << ", " << opening;
                EXPECT_EQ(QDir{folder.path()}.entryList({"qev.sqlite*"}, QDir::AllEntries | QDir::System),
                          is_database ? QStringList{name} : QStringList({"qev.sqlite", name}))
                    << name << ", " << kind << ", " << opening;
                EXPECT_EQ(aside.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                          QStringList{"qev.sqlite"})
                    << name << ", " << kind << ", " << opening;
                std::filesystem::remove_all(folder.path_of(name).toStdString());
            }
        }
        ASSERT_TRUE(!is_database || QFile::rename(folder.path_of("guardada"), folder.path_of(name)));
    }
    EXPECT_EQ(folder.read("qev.sqlite"), sound);
    EXPECT_EQ(folder.read("aparte/qev.sqlite"), sound);
    ASSERT_TRUE(db.open_local(settings, item));
    EXPECT_FALSE(db.rows(item).any());
}

// The log's index is memory shared through a file, which no file system of the network shares between machines: a
// company on one is refused by the file system's name. By statfs's number, and for FUSE by the mount's subtype.
TEST(SqliteFolder, IsRefusedOnAFileSystemOfTheNetworkByItsName) {
    constexpr long fuse = 0x65735546;
    const struct {
        long type;
        const char* subtype;
        const char* named;
    } cases[]{
        {0x6969, "", "NFS"},        {0xFF534D42, "", "CIFS"}, {0xFE534D42, "", "SMB2"},
        {0x517B, "", "SMB"},        {0x01021997, "", "9p"},   {fuse, "sshfs", "sshfs"},
        {fuse, "rclone", "rclone"}, {0xEF53, "", ""},         {0x01021994, "", ""},
        {0x58465342, "", ""},       {fuse, "", ""},           {fuse, "ntfs-3g", ""},
    };
    for (const auto& [type, subtype, named] : cases)
        EXPECT_EQ(engine::network_file_system(type, subtype), named) << std::hex << type << ' ' << subtype;
    EXPECT_EQ(
        failure_of([] { engine::require_local_folder(QDir::tempPath(), engine::file_system_of(QDir::tempPath())); }),
        "(no failure)");
}

// Through the opening and the set-up themselves, not only the table of kinds: a folder on a file system of the network
// is refused by the file system's name before anything is made there; one of FUSE on a local disk is used.
TEST_F(Opening, AFolderOnAFileSystemOfTheNetworkIsRefusedByItsNameBeforeAnythingIsMade) {
    if (testing_on_postgresql()) GTEST_SKIP() << "A server's tables are in no folder";
    constexpr long fuse = 0x65735546;
    create_local_tables();
    folder.fold_log_into_file();
    for (const char* side : {"qev.sqlite-wal", "qev.sqlite-shm"}) QFile::remove(folder.path_of(side));
    const TestFolder empty{TestFolder::Tables::none};
    const struct {
        std::pair<long, Text> kind;
        Text named;
    } cases[]{{{0x6969, ""}, "NFS"}, {{fuse, "sshfs"}, "sshfs"}, {{fuse, "ntfs-3g"}, ""}};
    for (const auto& [kind, named] : cases) {
        SCOPED_TRACE(named.toStdString());
        const auto refusal = [&](const TestFolder& of) -> Text {
            if (named.isEmpty()) return "(no failure)";
            return "La carpeta " + of.path() + " está en un disco de la red (" + named +
                   "). Una base de datos SQLite sólo se usa en la máquina que tiene su disco: para trabajar desde "
                   "varias máquinas, use el servidor PostgreSQL.";
        };
        Database opened{ui}, set_up{ui};
        for (Database* fresh : {&opened, &set_up}) fresh->file_system_of = [&](const Text&) { return kind; };
        EXPECT_EQ(failure_of([&] { opened.open_local(settings, item); }), refusal(folder));
        EXPECT_EQ(failure_of([&] { set_up.create_local(Settings{empty.path()}); }), refusal(empty));
        EXPECT_EQ(QDir{folder.path()}.entryList({"qev.sqlite-*"}).isEmpty(), !named.isEmpty());
        EXPECT_EQ(QDir{empty.path()}.entryList({"qev.*"}).isEmpty(), !named.isEmpty());
    }
}

// A SQLite built to wait for its locks itself takes them by the process's own fcntl, past the engine's descriptions:
// it is refused, by that option's name, before the company is opened or made.
TEST_F(Opening, ASqliteThatWaitsForItsLocksItselfIsRefusedByName) {
    if (testing_on_postgresql()) GTEST_SKIP() << "A server keeps its own locks";
    create_local_tables();
    const TestFolder empty{TestFolder::Tables::none};
    for (const bool waits : {true, false}) {
        Database opened{ui}, set_up{ui};
        for (Database* fresh : {&opened, &set_up})
            fresh->sqlite_compiled_with = [&](const char* option) {
                return waits && std::string_view{option} == "ENABLE_SETLK_TIMEOUT";
            };
        const Text refusal = waits ? "La biblioteca de SQLite de esta máquina se compiló para esperar ella misma sus "
                                     "reservas de los archivos de la empresa (SQLITE_ENABLE_SETLK_TIMEOUT): así no "
                                     "pasarían por el programa, y se perderían sin que nadie lo supiera. Use la "
                                     "biblioteca de SQLite de la distribución."
                                   : "(no failure)";
        EXPECT_EQ(failure_of([&] { opened.open_local(settings, item); }), refusal);
        EXPECT_EQ(failure_of([&] { set_up.create_local(Settings{empty.path()}); }), refusal);
        EXPECT_EQ(QDir{empty.path()}.entryList({"qev.*"}).isEmpty(), waits);
    }
}

TEST_F(Opening, AFullDiskLeavesNothingEvenIfItsFailureIsSwallowed) {
    create_local_tables();
    ASSERT_TRUE(db.open_local(settings, item));
    db.execute("PRAGMA max_page_count = 20");
    const auto careless = [&] {
        db.insert(item, {1, 1});
        EXPECT_THROW(db.insert(remark, {"", 0, Text(200'000, u'x')}), Failure);
        db.insert(item, {1, 2});
    };
    EXPECT_THAT(message_of([&] { db.transaction(careless); }), HasSubstr("No queda espacio"));
    EXPECT_FALSE(db.rows(item).any());
}

TEST_F(Opening, AWorkstationThatLostItsServerWritesNoMore) {
    if (!testing_on_postgresql()) GTEST_SKIP() << "A database of one machine has no server to lose";
    Desk here{folder}, there{folder};
    const RecordLock lock = here.db.try_lock(item, {1, 1});
    const auto interrupted = [&] {
        here.db.insert(item, {1, 1});
        there.db.select(
            "SELECT pg_terminate_backend(pid, 60000) FROM pg_stat_activity"
            " WHERE datname = current_database() AND pid <> pg_backend_pid()",
            {}, [](const SqlRow&) {});
    };
    EXPECT_THAT(message_of([&] { here.db.transaction(interrupted); }), HasSubstr("Se perdió la conexión"));
    EXPECT_TRUE(there.db.try_lock(item, {1, 1}));
    EXPECT_THAT(message_of([&] { here.db.insert(item, {1, 1}); }), HasSubstr("Se perdió la conexión"));
    EXPECT_THROW(folder.open(here.db), Failure);
    EXPECT_FALSE(there.db.rows(item).any());
}

TEST_F(Opening, EachSchemaOfAServerHasItsOwnRowsAndLocks) {
    if (!testing_on_postgresql()) GTEST_SKIP() << "Schemas are the server's";
    Desk there{folder};
    settings.set("server/schema", "Otra \"empresa\", public");
    db.connect(settings);
    EXPECT_FALSE(db.has_table(item));
    there.db.transaction([&] {
        there.db.lock_all_records(item);
        db.create_missing({&item});
        db.insert(item, {1, 1});
        EXPECT_TRUE(db.try_lock(item, {1, 1}));
    });
    EXPECT_FALSE(there.db.rows(item).any());
}

// Told by the server's code for it, whatever language the server speaks: a role whose connections have reached their
// limit is refused so, as a server that has none left is.
TEST_F(Opening, AServerWithNoConnectionLeftIsSaidToBeSo) {
    if (!testing_on_postgresql()) GTEST_SKIP() << "Connections are the server's";
    const Text role = "lleno_" + QUuid::createUuid().toString(QUuid::Id128).left(12);
    run_as_server_administrator("CREATE ROLE " + role + " LOGIN CONNECTION LIMIT 0");
    const auto dropping = qScopeGuard([&] { run_as_server_administrator("DROP ROLE " + role); });
    settings.set("server/user", role);
    const Text refusal = failure_of([&] { db.connect(settings); });
    EXPECT_TRUE(refusal.startsWith("El servidor no admite más conexiones: están en uso todas las que permite"))
        << refusal.toStdString();
    EXPECT_TRUE(refusal.contains("(Connections)")) << refusal.toStdString();
    EXPECT_TRUE(refusal.endsWith("\nconnection to server on socket \"" + qEnvironmentVariable("PGHOST") + "/.s.PGSQL." +
                                 qEnvironmentVariable("PGPORT", "5432") +
                                 "\" failed: FATAL:  too many connections for role \"" + role + '"'))
        << refusal.toStdString();
    EXPECT_FALSE(db.is_open());
}

// A server that takes the connection and never answers is waited for 10 seconds at most, or for what
// PGCONNECT_TIMEOUT says, read as the server's own tools read it; never for ever, as the server's library would for 0.
TEST_F(Opening, AServerThatNeverAnswersIsGivenUpAtTheBoundThatTheSettingGives) {
    fails_if_it_hangs_for(std::chrono::seconds{60});
    const StandInServer silent = StandInServer::mute();
    silent.name_in(settings);
    for (const auto& [given, bound] : {std::pair{"1", 2}, {"3", 3}, {"0", 10}}) {
        settings.set("environment/PGCONNECT_TIMEOUT", given);
        QElapsedTimer waited;
        waited.start();
        EXPECT_EQ(failure_of([&] { db.connect(settings); }),
                  Text{"No se pudo conectar con el servidor de la base de datos en %1, puerto %2: no respondió en %3 "
                       "segundos."}
                      .arg(silent.host())
                      .arg(StandInServer::port)
                      .arg(bound))
            << given;
        EXPECT_GE(waited.elapsed(), bound * 1000) << given;
    }
    EXPECT_FALSE(db.is_open());
}

// An older server ends no idle session: a workstation stopped in the middle of a write would hold the others for ever.
TEST_F(Opening, AServerOlderThanFourteenIsRefusedByItsVersion) {
    fails_if_it_hangs_for(std::chrono::seconds{30});
    const StandInServer old = StandInServer::answering_as("13.9");
    old.name_in(settings);
    EXPECT_EQ(failure_of([&] { db.connect(settings); }),
              "El servidor de la base de datos es PostgreSQL 13.9, y QEV necesita la versión 14 o una posterior: con "
              "uno anterior, un puesto detenido en medio de una grabación haría esperar a los demás sin límite. "
              "Actualice el servidor.");
    EXPECT_FALSE(db.is_open());
}

TEST_F(Opening, ASettingCannotAddConnectionOptions) {
    if (!testing_on_postgresql()) GTEST_SKIP() << "Connection options are the server's";
    for (const char* name : {"none dbname=postgres", "none' dbname='postgres", "dbname=postgres"}) {
        settings.set("server/database", name);
        EXPECT_THROW(db.connect(settings), Failure) << name;
    }
}

}  // namespace
}  // namespace qev
