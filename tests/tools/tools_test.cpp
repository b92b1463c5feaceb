// The command-line tools, run as a person would run them.
#include <algorithm>
#include <csignal>
#include <grp.h>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QUuid>

#include "console.h"
#include "platform/core/settings.h"
#include "programs/database_maintenance.h"
#include "programs/startup.h"
#include "schema/currencies.h"
#include "schema/menus.h"
#include "schema/users.h"
#include "support/other_connection.h"
#include "support/outside_tool.h"
#include "support/server_administrator.h"
#include "support/test_station.h"

namespace qev {
namespace {

struct Outcome {
    int status;
    Text errors;
    Text output;
};

// `tool` is one of those built beside the tests, or a whole path.
// `in_child` runs in the tool's process before it starts.
Outcome run_in(const TestFolder& folder, const Text& tool, const QStringList& arguments = {},
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
               const std::function<void()>& in_child = {}) {
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.setProcessEnvironment(environment);
    if (in_child) process.setChildProcessModifier(in_child);
    process.start(QDir{QCoreApplication::applicationDirPath()}.filePath(tool), arguments);
    EXPECT_TRUE(process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardError(), process.readAllStandardOutput()};
}

std::vector<Text> row_counts(TestFolder& folder) {
    TestStation station{folder};
    std::vector<Text> counts;
    for (const TableSchema* table : declared_tables()) {
        counts.push_back(Text{"%1: %2 rows"}.arg(table->name()).arg(station.db.rows(*table).count()));
    }
    return counts;
}

TEST(Setup, CreatesEveryTableAndAddsNothingTheSecondTime) {
    TestFolder folder{TestFolder::Tables::none};
    const Outcome first = run_in(folder, "qev-setup", {"--sample"});
    ASSERT_EQ(first.status, 0) << first.errors.toStdString();
    EXPECT_EQ(QFile::exists(folder.path_of("qev.sqlite")), !testing_on_postgresql());

    const std::vector<Text> before = row_counts(folder);
    EXPECT_EQ(run_in(folder, "qev-setup", {"--sample"}).status, 0);
    EXPECT_EQ(row_counts(folder), before);
}

// Every workstation has the server's user's password, and the docs ask for one that is no superuser: the set-up says
// so of one that is, and nothing of one that owns the database alone.
TEST(Setup, WarnsWhenTheServersUserIsASuperuser) {
    if (!testing_on_postgresql()) GTEST_SKIP() << "A file has no users";
    const Text owner = "ofi_" + QUuid::createUuid().toString(QUuid::Id128).left(12);
    run_as_server_administrator("CREATE ROLE " + owner + " LOGIN");
    {
        const TestFolder folder{TestFolder::Tables::none};
        const Text database = Settings{folder.path()}.value("server/database");
        run_as_server_administrator("ALTER DATABASE " + database + " OWNER TO " + owner);
        const Text superuser = qEnvironmentVariable("QEV_SERVER_ADMIN");
        for (const Text& user : {owner, superuser}) {
            QByteArray ini = folder.read("qev.ini");
            ini.replace(QRegularExpression{"\nuser=[^\n]*\n"}.match(ini).captured(0).toUtf8(),
                        "\nuser=" + user.toUtf8() + '\n');
            folder.write("qev.ini", ini);
            const Outcome set_up = run_in(folder, "qev-setup");
            EXPECT_EQ(set_up.status, 0) << set_up.errors.toStdString();
            EXPECT_EQ(set_up.output.contains("Atención: el usuario del servidor (user en qev.ini) " + user +
                                             " es superusuario"),
                      user == superuser)
                << set_up.output.toStdString();
        }
    }
    run_as_server_administrator("DROP ROLE " + owner);
}

// amcheck as the administration guide has the server's administrator install it, in a schema of its own, for a
// server's user who is no superuser: every tool still works, and the check uses it and says so. The guide's restore of
// a copy, run as that user, puts its company back and leaves amcheck standing, whether the company is in public or in
// a schema of its own beside it; so does its restore into a new database.
TEST(Tools, WorkWithAmcheckInstalledAsTheGuideSaysAndSoDoesItsRestore) {
    if (!testing_on_postgresql()) GTEST_SKIP() << "amcheck is the server's";
    const Text user = qEnvironmentVariable("PGUSER"), restore = QStandardPaths::findExecutable("pg_restore");
    TestFolder folder{TestFolder::Tables::none}, plata{TestFolder::Tables::none};
    const Text database = Settings{folder.path()}.value("server/database");
    ASSERT_EQ(run_in(folder, "qev-setup").status, 0);
    plata.write("qev.ini", folder.read("qev.ini") + "schema = plata\n");
    ASSERT_EQ(run_in(plata, "qev-setup", {"--new-company"}).status, 0);
    ServerAdministrator administrator{database};
    administrator.run(
        "CREATE SCHEMA amcheck; CREATE EXTENSION amcheck SCHEMA amcheck; GRANT USAGE ON SCHEMA amcheck TO " + user +
        "; GRANT EXECUTE ON FUNCTION amcheck.bt_index_check(regclass, boolean) TO " + user);
    const auto works = [&](const TestFolder& company) {
        for (const QStringList& call :
             {QStringList{"qev-setup"}, {"qev-call", "pgetusua"}, {"qev-call", "chkindx", "S"}}) {
            const Outcome run = run_in(company, call.front(), call.mid(1));
            EXPECT_EQ(run.status, 0) << call.join(' ').toStdString() << ": " << run.errors.toStdString();
            if (call.contains("chkindx")) {
                EXPECT_TRUE(run.errors.contains("con su extensión amcheck.")) << run.errors.toStdString();
            }
        }
    };
    const auto stations = [](TestFolder& company) {
        QStringList names;
        for (const Login& row : TestStation{company}.db.walk(login).all()) names << row.logiwkst;
        return names;
    };
    for (TestFolder* company : {&folder, &plata}) {
        TestFolder& other = company == &folder ? plata : folder;
        works(*company);
        ASSERT_EQ(run_in(*company, "qev-call", {"pqevback"}).status, 0);
        const QStringList copies = QDir{company->path_of("copias")}.entryList(QDir::Files);
        ASSERT_EQ(copies.size(), 1);
        const QStringList before = stations(*company), besides = stations(other);
        TestStation{*company}.db.insert(login, {.logiwkst = "DESPUES"});
        const Outcome restored = run_in(*company, restore,
                                        {"--clean", "--if-exists", "--single-transaction", "-U", user, "-d", database,
                                         company->path_of("copias/" + copies.front())});
        EXPECT_EQ(restored.status, 0) << restored.errors.toStdString();
        EXPECT_EQ(stations(*company), before);
        EXPECT_EQ(stations(other), besides);
        works(*company);
    }

    // Into a company of its own, as the guide says, to look at the copy beside the real one.
    TestFolder beside{TestFolder::Tables::none};
    const Text fresh = Settings{beside.path()}.value("server/database");
    beside.write("qev.ini", beside.read("qev.ini") + "schema = plata\n");
    const Outcome restored =
        run_in(beside, restore,
               {"--clean", "--if-exists", "-d", fresh,
                plata.path_of("copias/" + QDir{plata.path_of("copias")}.entryList(QDir::Files).back())});
    EXPECT_EQ(restored.status, 0) << restored.errors.toStdString();
    EXPECT_EQ(stations(beside), stations(plata));
}

TEST(Setup, OnceInstalledReadsTheInstalledMenu) {
    TestFolder folder{TestFolder::Tables::none};
    output_of_tool("cmake", {"--install", QEV_BUILD_FOLDER, "--prefix", folder.path_of("usr")});
    const QDir resources{resource_file({})};
    EXPECT_EQ(QDir{folder.path_of("usr/share/qev")}.entryList(), resources.entryList());
    EXPECT_EQ(QDir{folder.path_of("usr/bin")}.entryList(QDir::Files), (QStringList{"qev", "qev-setup"}));
    EXPECT_EQ(QDir{folder.path_of("usr/share/doc/qev")}.entryList(QDir::Files),
              (QStringList{"administration.md", "clock_file.md", "payroll.md", "year-end.md"}));

    folder.write("usr/share/qev/menu.qev", "1 Principal 1 Sectores Ayuda tsector");
    ASSERT_EQ(run_in(folder, folder.path_of("usr/bin/qev-setup")).status, 0);
    EXPECT_EQ(TestStation{folder}.db.rows(opcion).count(), 1);
}

TEST(Call, WritesAReportToTheFileGiven) {
    const TestFolder folder{TestFolder::Tables::none};
    ASSERT_EQ(run_in(folder, "qev-setup").status, 0);
    EXPECT_EQ(run_in(folder, "qev-call", {"rmonedas", "FIL"}).status, 1);
    const Outcome printed = run_in(folder, "qev-call", {"--out", "monedas.pdf", "rmonedas", "FIL"});
    ASSERT_EQ(printed.status, 0) << printed.errors.toStdString();
    EXPECT_TRUE(
        output_of_tool("pdftotext", {folder.path_of("monedas.pdf"), "-"}).contains("PESOS", Qt::CaseInsensitive));
}

TEST(Call, RemovesTheSpreadsheetThatItHandedOutWhenItEnds) {
    TestFolder folder{TestFolder::Tables::none};
    ASSERT_EQ(run_in(folder, "qev-setup").status, 0);
    ASSERT_TRUE(QDir{folder.path()}.mkdir("tmp"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", folder.path_of("tmp"));
    const Outcome exported = run_in(folder, "qev-call", {"pexppcfi", "", "MSE", "FIL"}, environment);
    ASSERT_EQ(exported.status, 0) << exported.errors.toStdString();
    EXPECT_TRUE(exported.errors.contains(folder.path_of("tmp/qev-"))) << exported.errors.toStdString();
    EXPECT_EQ(QDir{folder.path_of("tmp")}.entryList({"*.xlsx"}, QDir::Files), QStringList{});
}

// As a program older than this one left the folder: currencies without two of their columns.
TEST(Tools, RefuseAFolderOlderThanTheProgramUntilSetUpAddsWhatItLacks) {
    const char* const behind = "La estructura de las tablas es anterior a este programa. Ejecute qev-setup.";
    TestFolder folder{TestFolder::Tables::none};
    ASSERT_EQ(run_in(folder, "qev-setup", {"--sample"}).status, 0);
    TestStation{folder}.db.execute("ALTER TABLE moneda DROP COLUMN listaprere");
    TestStation{folder}.db.execute("ALTER TABLE moneda DROP COLUMN ymonecod");
    const std::vector<Text> rows = row_counts(folder);

    const Outcome refused = run_in(folder, "qev-call", {"--out", "monedas.pdf", "rmonedas", "FIL"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.errors.endsWith(Text{behind} + u'\n')) << refused.errors.toStdString();
    EXPECT_FALSE(QFile::exists(folder.path_of("monedas.pdf")));

    for (int again = 0; again < 2; ++again) {
        const Outcome set_up = run_in(folder, "qev-setup");
        ASSERT_EQ(set_up.status, 0) << set_up.errors.toStdString();
        EXPECT_EQ(row_counts(folder), rows);
        EXPECT_FALSE(TestStation{folder}.db.lacks_any(declared_tables()));
    }
    EXPECT_EQ(run_in(folder, "qev-call", {"--out", "monedas.pdf", "rmonedas", "FIL"}).status, 0);
}

// As a program older than this one left it: the audit's text is narrower than it is now, and has no index.
void narrow_the_audit_text(TestFolder& folder) {
    TestStation station{folder};
    Database& db = station.db;
    if (testing_on_postgresql()) {
        db.execute("ALTER TABLE audito DROP CONSTRAINT width_of_auditexto");
        db.execute("ALTER TABLE audito ADD CONSTRAINT width_of_auditexto CHECK (length(auditexto) <= 60)");
        db.execute("DROP INDEX audi");
        return;
    }
    Text made;
    db.select("SELECT sql FROM sqlite_master WHERE name = 'audito'", {},
              [&](const SqlRow& row) { made = row.text(0); });
    ASSERT_TRUE(made.contains("<= 80"));
    db.execute("ALTER TABLE audito RENAME TO older");
    db.execute(made.replace("<= 80", "<= 60").toUtf8().constData());
    db.execute("INSERT INTO audito SELECT * FROM older");
    db.execute("DROP TABLE older");
}

TEST(Tools, RefuseAFolderWhoseWidthsAreBehindUntilSetUpRebuildsItAfterACheckedBackup) {
    TestFolder folder{TestFolder::Tables::none};
    ASSERT_EQ(run_in(folder, "qev-setup", {"--sample"}).status, 0);
    TestStation{folder}.db.insert(audito, {day("01/12/2026"), "100000000000", 1, "PUESTO1", "entrada"});
    narrow_the_audit_text(folder);
    const std::vector<Text> rows = row_counts(folder);
    EXPECT_TRUE(run_in(folder, "qev-call", {"rmonedas", "FIL"}).errors.contains("Ejecute qev-setup"));

    const Outcome upgraded = run_in(folder, "qev-setup");
    ASSERT_EQ(upgraded.status, 0) << upgraded.errors.toStdString();
    EXPECT_TRUE(upgraded.output.contains(
        Text{"audito: reconstruida, con sus %1 filas."}.arg(TestStation{folder}.db.rows(audito).count())))
        << upgraded.output.toStdString();
    EXPECT_TRUE(upgraded.output.contains("Copia de seguridad previa: " + folder.path_of("copias/qev-")));
    EXPECT_EQ(QDir{folder.path_of("copias")}.entryList(QDir::Files).size(), 1);
    EXPECT_EQ(row_counts(folder), rows);
    EXPECT_FALSE(TestStation{folder}.db.lacks_any(declared_tables()));

    const Outcome again = run_in(folder, "qev-setup");
    EXPECT_EQ(again.status, 0);
    EXPECT_FALSE(again.output.contains("reconstruida"));
    EXPECT_EQ(QDir{folder.path_of("copias")}.entryList(QDir::Files).size(), 1);
    EXPECT_EQ(row_counts(folder), rows);
}

// The programs of one origin that a section of the suite's document names: in the first column of its table for the
// absent ones, in the last for the stand-ins.
std::vector<Text> documented(const Text& document, const Text& section, int column) {
    std::vector<Text> names;
    const Text part = document.section("\n## " + section + "\n", 1).section("\n## ", 0, 0);
    static const QRegularExpression name{"[a-z0-9_]+"};
    for (const Text& line : part.split('\n')) {
        if (!line.startsWith("| `")) continue;
        for (const QRegularExpressionMatch& found : name.globalMatch(line.split('|').at(column)))
            names.push_back(found.captured());
    }
    std::ranges::sort(names);
    return names;
}

// A backup cut by a limit on the size of files says so and leaves no part of its file, rather than ending by the
// limit's signal without a word.
TEST(Call, SaysThatABackupPassedTheLimitOnTheSizeOfFilesAndLeavesNoPartOfIt) {
    const TestFolder folder{TestFolder::Tables::none};
    ASSERT_EQ(run_in(folder, "qev-setup", {"--sample"}).status, 0);
    const Outcome cut = run_in(folder, "qev-call", {"pqevback"}, QProcessEnvironment::systemEnvironment(), [] {
        // As a shell starts it, and not as this test program, which ignores the signal.
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{.rlim_cur = 16 * 1024, .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_EQ(cut.status, 1);
    // The server's tool says it in its own words.
    EXPECT_TRUE(cut.errors.contains(testing_on_postgresql() ? "File too large" : "escribir en el disco"))
        << cut.errors.toStdString();
    EXPECT_EQ(QDir{folder.path_of("copias")}.entryList(QDir::Files), QStringList{});
    const Outcome whole = run_in(folder, "qev-call", {"pqevback"});
    EXPECT_EQ(whole.status, 0) << whole.errors.toStdString();
    EXPECT_EQ(QDir{folder.path_of("copias")}.entryList(QDir::Files).size(), 1);
}

// The call finds the company damaged before it writes the workstation's row, so that the backup or the check can say
// truly that nothing was changed; damage in a table's declaration is called damage, not tables older than the
// program, which would send the administrator to an upgrade.
TEST(Call, FindsADamagedCompanyDamagedBeforeItWritesAnything) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's to damage";
    TestFolder folder{TestFolder::Tables::none};
    ASSERT_EQ(run_in(folder, "qev-setup", {"--sample"}).status, 0);
    const QByteArray sound = folder.read("qev.sqlite");
    int page_size = 0, lines_page = 0;
    {
        TestStation station{folder};
        station.db.select(
            "SELECT (SELECT page_size FROM pragma_page_size), rootpage FROM sqlite_master WHERE name = "
            "'linast'",
            {}, [&](const SqlRow& row) {
                page_size = static_cast<int>(row.integer(0));
                lines_page = static_cast<int>(row.integer(1));
            });
    }
    ASSERT_GT(lines_page, 1);
    const QByteArray declared = "\"fech_liq\" TEXT NOT NULL DEFAULT '',\n  \"fechapago\"";
    const qsizetype declaration = sound.indexOf(declared);
    ASSERT_GE(declaration, 0);
    const struct {
        const char* damage;
        qsizetype at;
        QByteArray bytes;
    } cases[]{
        {"bytes scribbled over the first page of the journal's lines", qsizetype{lines_page} * page_size - 100,
         QByteArray(40, '\xA5')},
        // Two columns become one, and the index on one of them is no longer that of the stored rows.
        {"the declaration of a table garbled", declaration + 9, QByteArray(declared.size() - 19, 'x')},
    };
    for (const auto& [damage, at, bytes] : cases) {
        QByteArray damaged = sound;
        damaged.replace(at, bytes.size(), bytes);
        folder.write("qev.sqlite", damaged);
        for (const QStringList& call : {QStringList{"pqevback"}, {"chkindx", "S"}}) {
            const Outcome refused = run_in(folder, "qev-call", call);
            EXPECT_EQ(refused.status, 1) << damage;
            EXPECT_TRUE(refused.errors.contains("La base de datos está dañada, y no se cambió nada en ella"))
                << damage << ", " << call.join(u' ').toStdString() << ": " << refused.errors.toStdString();
            EXPECT_TRUE(folder.read("qev.sqlite") == damaged) << damage << ", " << call.join(u' ').toStdString();
        }
        const Outcome upgrade = run_in(folder, "qev-setup");
        EXPECT_TRUE(upgrade.errors.contains("La base de datos está dañada, y no se cambió nada en ella"))
            << damage << ": " << upgrade.errors.toStdString();
        EXPECT_TRUE(folder.read("qev.sqlite") == damaged) << damage << ", qev-setup";
    }
}

// Rows of a table of their own, in pages of their own.
Text rows_added(int count) {
    return Text{
        "WITH RECURSIVE n(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM n WHERE n < %1)"
        " INSERT INTO relleno SELECT n, hex(randomblob(100)) FROM n"}
        .arg(count);
}

// Each road that opens a company: the tools, and qev's entry, which opens it before anybody logs in. Each answers what
// it said, or how it ended when it said nothing.
std::vector<std::pair<Text, std::function<Text(TestFolder&)>>> roads_that_open_a_company() {
    const auto tool = [](const Text& name, const QStringList& arguments) {
        return std::pair{name + u' ' + arguments.join(u' '), std::function{[=](TestFolder& folder) {
                             const Outcome run = run_in(folder, name, arguments);
                             return run.status == 1 ? run.errors : Text{"ended with %1"}.arg(run.status);
                         }}};
    };
    return {
        tool("qev-call", {"chkindx", "S"}),
        tool("qev-call", {"pqevback"}),
        tool("qev-call", {"rmonedas", "SCR"}),
        tool("qev-setup", {}),
        {"qev",
         [](TestFolder& folder) {
             TestStation elsewhere;
             Database db{elsewhere.ui};
             Settings settings{folder.path()};
             Workstation entering{"PUESTO1",       db,       elsewhere.ui,      elsewhere.printer,
                                  elsewhere.clock, settings, elsewhere.programs};
             return failure_of([&] { uentrada(entering); });
         }},
    };
}

// Each tool that finds the company damaged says that nothing was changed, and closes without copying the log into the
// damaged file or deleting it; a copy without the mark put back beside a newer log is left as it is too, byte for byte.
TEST(Tools, LeaveADamagedCompanyAndItsLogAsTheyFoundThem) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's to damage";
    const auto damaged_page = [](TestFolder& folder) {
        int page_size = 0, lines_page = 0;
        TestStation{folder}.db.select(
            "SELECT (SELECT page_size FROM pragma_page_size), rootpage FROM sqlite_master WHERE name = 'linast'", {},
            [&](const SqlRow& row) {
                page_size = static_cast<int>(row.integer(0));
                lines_page = static_cast<int>(row.integer(1));
            });
        folder.commit_and_die({"CREATE TABLE relleno (n INTEGER, texto TEXT)", rows_added(10)});
        QByteArray file = folder.read("qev.sqlite");
        file.replace(qsizetype{lines_page} * page_size - 100, 40, QByteArray(40, '\xA5'));
        folder.write("qev.sqlite", file);
    };
    const auto old_copy_beside_a_newer_log = [](TestFolder& folder) {
        const QByteArray old = folder.read("qev.sqlite");
        folder.commit_and_die({"CREATE TABLE relleno (n INTEGER, texto TEXT)", rows_added(3000),
                               "PRAGMA wal_checkpoint(PASSIVE)", rows_added(10)});
        folder.write("qev.sqlite", old);
    };
    const std::pair<const char*, std::function<void(TestFolder&)>> cases[]{
        {"a page damaged, with a commit in the log", damaged_page},
        {"an unmarked copy put back beside a newer log", old_copy_beside_a_newer_log},
    };
    for (const auto& [damage, make] : cases) {
        TestFolder folder{TestFolder::Tables::none};
        ASSERT_EQ(run_in(folder, "qev-setup", {"--sample"}).status, 0);
        make(folder);
        const QByteArray file = folder.read("qev.sqlite"), log = folder.read("qev.sqlite-wal");
        ASSERT_GT(log.size(), 0) << damage;
        for (const auto& [road, open] : roads_that_open_a_company()) {
            const std::string call = damage + (", " + road).toStdString();
            const Text said = open(folder);
            EXPECT_TRUE(said.contains("La base de datos está dañada")) << call << ": " << said.toStdString();
            // Damage that SQLite meets as the company is opened is said as any that it meets later.
            if (road != "qev") {
                EXPECT_TRUE(said.contains(", y no se cambió nada en ella") && said.contains("qev.sqlite-wal"))
                    << call << ": " << said.toStdString();
            }
            EXPECT_TRUE(folder.read("qev.sqlite") == file) << call;
            EXPECT_TRUE(QFile::exists(folder.path_of("qev.sqlite-wal")) && folder.read("qev.sqlite-wal") == log)
                << call;
            EXPECT_TRUE(QFile::exists(folder.path_of("qev.sqlite-shm"))) << call;
        }
    }
}

// The commands of the guide's Backup and restore that mark a SQLite copy: its backup, and the marking of a copy made
// otherwise.
QStringList guides_marking_commands() {
    QFile file{QEV_SOURCE_FOLDER "/docs/administration.md"};
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const Text section = Text::fromUtf8(file.readAll()).section("\n## Backup and restore\n", 1).section("\n## ", 0, 0);
    QStringList commands;
    static const QRegularExpression command{"`(sqlite3 [^`]*application_id[^`]*)`"};
    for (const QRegularExpressionMatch& found : command.globalMatch(section)) commands << found.captured(1);
    return commands;
}

// Every file of the folder, by name, with what it holds.
std::map<Text, QByteArray> files_in(const TestFolder& folder) {
    std::map<Text, QByteArray> found;
    for (const Text& name : QDir{folder.path()}.entryList(QDir::Files | QDir::Hidden | QDir::System))
        found[name] = folder.read(name);
    return found;
}

// The restore that forgets the log, as an administrator does it: every workstation closed after one was killed, its
// log left, and a copy put back by cp or by mv beside it: the program's own, the guide's, or one made as an older
// guide said and marked as this one says. Each road refuses it before it opens anything, naming the files to delete,
// and changes nothing; once they are deleted, the copy is the company, as it was copied.
TEST(Tools, RefuseACopyPutBackBesideTheLogOfTheFileThatItReplaced) {
    if (testing_on_postgresql()) GTEST_SKIP() << "A server keeps no log beside a file";
    TestFolder folder{TestFolder::Tables::none};
    ASSERT_EQ(run_in(folder, "qev-setup", {"--sample"}).status, 0);
    const QStringList guides = guides_marking_commands();
    ASSERT_EQ(guides.size(), 2) << guides.join(u'\n').toStdString();
    const auto made_by = [&](const QStringList& commands) {
        for (const Text& command : commands) {
            const Outcome run = run_in(folder, "/bin/sh", {"-c", command});
            EXPECT_EQ(run.status, 0) << command.toStdString() << ": " << run.errors.toStdString();
        }
        const QByteArray copy = folder.read("copia.sqlite");
        QFile::remove(folder.path_of("copia.sqlite"));
        return copy;
    };
    std::vector<std::pair<const char*, QByteArray>> copies;
    ASSERT_EQ(run_in(folder, "qev-call", {"pqevback"}).status, 0);
    const QDir made{folder.path_of("copias")};
    ASSERT_EQ(made.entryList(QDir::Files).size(), 1);
    copies.emplace_back("the program's own", folder.read("copias/" + made.entryList(QDir::Files).at(0)));
    copies.emplace_back("the guide's", made_by({guides.at(0)}));
    copies.emplace_back("an older guide's, marked",
                        made_by({"sqlite3 qev.sqlite '.backup copia.sqlite'", guides.at(1)}));
    folder.commit_and_die({"CREATE TABLE relleno (n INTEGER, texto TEXT)", rows_added(10)});
    const std::map<Text, QByteArray> killed = files_in(folder);
    ASSERT_GT(killed.at("qev.sqlite-wal").size(), 0);

    for (const auto& [copy, contents] : copies) {
        for (const bool copied_over : {true, false}) {
            const std::string put = copy + std::string{copied_over ? ", copied over the file" : ", moved in its place"};
            for (const auto& [name, held] : killed) folder.write(name, held);
            folder.write(copied_over ? "qev.sqlite" : "puesta.sqlite", contents);
            ASSERT_TRUE(copied_over || ::rename(QFile::encodeName(folder.path_of("puesta.sqlite")).constData(),
                                                QFile::encodeName(folder.path_of("qev.sqlite")).constData()) == 0);
            const std::map<Text, QByteArray> before = files_in(folder);
            for (const auto& [road, open] : roads_that_open_a_company()) {
                const Text said = open(folder);
                EXPECT_TRUE(said.contains("El archivo " + folder.path_of("qev.sqlite") +
                                          " es una copia de seguridad que se puso en lugar de la base de datos sin "
                                          "borrar el registro qev.sqlite-wal") &&
                            said.contains("Con todos los puestos cerrados, borre " + folder.path_of("qev.sqlite-wal") +
                                          " y, si está, " + folder.path_of("qev.sqlite-shm")))
                    << put << ", " << road.toStdString() << ": " << said.toStdString();
                EXPECT_TRUE(files_in(folder) == before) << put << ", " << road.toStdString();
            }

            for (const char* side : {"qev.sqlite-wal", "qev.sqlite-shm"}) QFile::remove(folder.path_of(side));
            const Outcome checked = run_in(folder, "qev-call", {"chkindx", "S"});
            EXPECT_EQ(checked.status, 0) << put << ": " << checked.errors.toStdString();
            EXPECT_EQ(folder.read("qev.sqlite").mid(68, 4), QByteArray(4, '\0')) << put;
            EXPECT_EQ(SqliteConnection{folder.path_of("qev.sqlite")}.run(
                          "SELECT count(*) FROM sqlite_master WHERE name = 'relleno'"),
                      "0")
                << put;
        }
    }
}

// Users of the machine, by number, as an office has them: each with a group of his own first, and a umask that leaves
// the others out of what he makes.
struct MachineUser {
    uid_t user;
    std::vector<gid_t> groups;  // his own first

    std::function<void()> as_him() const {
        return [user = user, groups = groups] {
            if (::setgroups(groups.size(), groups.data()) != 0 || ::setresgid(groups[0], groups[0], groups[0]) != 0 ||
                ::setresuid(user, user, user) != 0)
                _exit(99);
            ::umask(022);
        };
    }
};

QProcessEnvironment at_home_in(const TestFolder& folder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", folder.path());
    return environment;
}

// The company's folder, shared by a group whose two members each open it first in turn: after the guide's restore,
// which deletes the log and its index, as its way back in does, run with every workstation closed; after a first
// opening, which makes the side files; after the guide's copy by hand, run with every workstation closed. Whoever makes
// a file beside qev.sqlite gives it the file's group and permissions, and one who may only read the folder still reads
// it, and is told by the tools that he may not write it. A file made otherwise, or a copy moved in place of qev.sqlite
// with its maker's ways, shuts the other member out, who is told which, whose and what to run.
TEST(Tools, KeepAFolderThatAGroupSharesOpenToEachMemberWhoeverOpensItFirst) {
    if (testing_on_postgresql()) GTEST_SKIP() << "A server's files are its own";
    if (::geteuid() != 0) GTEST_SKIP() << "Only root may act as the office's users";
    constexpr gid_t office = 47001;
    const MachineUser first{47011, {47011, office}}, second{47012, {47012, office}}, reader{47013, {47013}};
    TestFolder folder;
    const QStringList guides = guides_marking_commands();
    ASSERT_FALSE(guides.isEmpty());
    const auto share = [&] {
        for (const Text& name : QDir{folder.path()}.entryList(QDir::Files))
            ASSERT_EQ(::chown(QFile::encodeName(folder.path_of(name)).constData(), 0, office), 0);
        ASSERT_EQ(::chown(QFile::encodeName(folder.path()).constData(), 0, office), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0775), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder.path_of("qev.sqlite")).constData(), 0664), 0);
    };
    const auto opened_by = [&](const MachineUser& member) {
        const Outcome run = run_in(folder, "qev-call", {"pgenras"}, at_home_in(folder), member.as_him());
        return run.status == 0 ? Text{"ok"} : run.errors;
    };
    const auto ways_of = [&](const char* name) {
        struct stat status {};
        if (::stat(QFile::encodeName(folder.path_of(name)).constData(), &status) != 0) return Text{"none"};
        return Text{"group %1, %2"}.arg(status.st_gid).arg(status.st_mode & 07777, 0, 8);
    };
    const auto read_by_reader = [&] {
        const Outcome read =
            run_in(folder, "/bin/sh", {"-c", "sqlite3 -readonly qev.sqlite 'SELECT count(*) FROM login'"},
                   at_home_in(folder), reader.as_him());
        return read.status == 0 ? Text{"read"} : read.errors;
    };
    struct Road {
        const char* name;
        std::function<void()> taken;
        bool leaves_the_log;
    };
    const std::vector<Road> roads{
        {"the guide's restore",
         [&] {
             for (const char* side : {"qev.sqlite-wal", "qev.sqlite-shm"}) QFile::remove(folder.path_of(side));
         },
         false},
        {"a first opening",
         [&] {
             for (const char* side : {"qev.sqlite-wal", "qev.sqlite-shm", "qev.locks", "qev.turn"})
                 QFile::remove(folder.path_of(side));
         },
         false},
        {"the guide's way back in",
         [&] {
             const Outcome reset = run_in(
                 folder, "/bin/sh", {"-c", "sqlite3 qev.sqlite \"UPDATE usuari SET usuapwd = '' WHERE usuacod = 1\""},
                 at_home_in(folder), first.as_him());
             EXPECT_EQ(reset.status, 0) << reset.errors.toStdString();
         },
         false},
        {"the guide's copy by hand",
         [&] {
             const Outcome copied = run_in(folder, "/bin/sh", {"-c", guides.at(0)}, at_home_in(folder), first.as_him());
             EXPECT_EQ(copied.status, 0) << copied.errors.toStdString();
             QFile::remove(folder.path_of("copia.sqlite"));
         },
         true},
    };
    for (const Road& road : roads) {
        for (const MachineUser* opener : {&first, &second}) {
            share();
            EXPECT_EQ(opened_by(first), "ok") << road.name;  // the files are there, as workstations leave them
            road.taken();
            if (road.leaves_the_log) {
                EXPECT_EQ(read_by_reader(), "read") << road.name;
            }
            const MachineUser& other = opener == &first ? second : first;
            EXPECT_EQ(opened_by(*opener), "ok") << road.name;
            EXPECT_EQ(opened_by(other), "ok") << road.name;
            for (const char* made : {"qev.sqlite-wal", "qev.sqlite-shm", "qev.locks", "qev.turn"})
                EXPECT_EQ(ways_of(made), Text{"group %1, 664"}.arg(office)) << road.name << ": " << made;
            EXPECT_EQ(read_by_reader(), "read") << road.name;
        }
    }

    // The folder of copies, made by the first to copy, takes the company folder's ways too.
    for (const MachineUser* member : {&first, &second}) {
        const Outcome copied = run_in(folder, "qev-call", {"pqevback"}, at_home_in(folder), member->as_him());
        EXPECT_EQ(copied.status, 0) << copied.errors.toStdString();
    }
    EXPECT_EQ(ways_of("copias"), Text{"group %1, 775"}.arg(office));

    // One who may only read the folder is told so by the tools, with whose it is.
    const Text only_reads =
        Text{
            "No hay permiso para usar o modificar la base de datos. La operación no se realizó.\n"
            "Este usuario (%1) no puede escribir en la carpeta %2 (de root, del grupo %3, "
            "rwxrwxr-x). Pida ese permiso al administrador del equipo.\n"}
            .arg(reader.user)
            .arg(folder.path())
            .arg(office);
    EXPECT_EQ(opened_by(reader), only_reads);
    EXPECT_TRUE(run_in(folder, "qev-setup", {}, at_home_in(folder), reader.as_him()).errors.contains(only_reads));

    // As an older program, or another, made them: the tools and qev say which, whose and what to run.
    for (const char* side : {"qev.sqlite-wal", "qev.sqlite-shm"})
        ASSERT_EQ(::chown(QFile::encodeName(folder.path_of(side)).constData(), first.user, first.groups[0]), 0);
    const Text shut =
        Text{
            "Este usuario (%1) no puede escribir en qev.sqlite-wal (de %2, del grupo %2, rw-rw-r--) y "
            "qev.sqlite-shm (de %2, del grupo %2, rw-rw-r--), en la carpeta %3, donde qev.sqlite es del "
            "grupo %4 (rw-rw-r--). Que quien los hizo, o el administrador del equipo, ejecute en esa "
            "carpeta:\n    chgrp --reference=qev.sqlite qev.sqlite-wal qev.sqlite-shm\n    chmod "
            "--reference=qev.sqlite qev.sqlite-wal qev.sqlite-shm"}
            .arg(second.user)
            .arg(first.user)
            .arg(folder.path())
            .arg(office);
    EXPECT_EQ(opened_by(second),
              "No hay permiso para usar o modificar la base de datos. La operación no se realizó.\n" + shut + '\n');
    TestStation elsewhere;
    Database db{elsewhere.ui};
    Settings settings{folder.path()};
    Workstation entering{"PUESTO1", db, elsewhere.ui, elsewhere.printer, elsewhere.clock, settings, elsewhere.programs};
    std::vector<gid_t> own(static_cast<std::size_t>(::getgroups(0, nullptr)));
    ASSERT_EQ(::getgroups(static_cast<int>(own.size()), own.data()), static_cast<int>(own.size()));
    const auto entered_by_second = [&] {
        EXPECT_EQ(::setgroups(second.groups.size(), second.groups.data()), 0);
        EXPECT_EQ(::setegid(second.groups[0]), 0);
        EXPECT_EQ(::seteuid(second.user), 0);
        const auto back = qScopeGuard([&] {
            EXPECT_EQ(::seteuid(0), 0);
            EXPECT_EQ(::setegid(0), 0);
            EXPECT_EQ(::setgroups(own.size(), own.data()), 0);
        });
        return failure_of([&] { uentrada(entering); });
    };
    EXPECT_EQ(
        entered_by_second(),
        "La empresa es de solo lectura para este usuario, y QEV no puede trabajar sin escribir en ella.\n" + shut);

    // A copy made by hand and moved in place of qev.sqlite, with its maker's group and permissions.
    for (const char* side : {"qev.sqlite-wal", "qev.sqlite-shm"})
        ASSERT_EQ(::chown(QFile::encodeName(folder.path_of(side)).constData(), 0, office), 0);
    ASSERT_EQ(::chown(QFile::encodeName(folder.path_of("qev.sqlite")).constData(), first.user, first.groups[0]), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path_of("qev.sqlite")).constData(), 0644), 0);
    const Text put_back =
        Text{
            "Este usuario (%1) no puede escribir en qev.sqlite (de %2, del grupo %2, rw-r--r--), en "
            "la carpeta %3, que es del grupo %4 (rwxrwxr-x). Que quien lo puso ahí, o el "
            "administrador del equipo, ejecute en esa carpeta:\n    chgrp --reference=. qev.sqlite\n"
            "    chmod g+rw qev.sqlite"}
            .arg(second.user)
            .arg(first.user)
            .arg(folder.path())
            .arg(office);
    EXPECT_EQ(
        entered_by_second(),
        "La empresa es de solo lectura para este usuario, y QEV no puede trabajar sin escribir en ella.\n" + put_back);
    EXPECT_EQ(opened_by(second),
              "No hay permiso para usar o modificar la base de datos. La operación no se realizó.\n" + put_back + '\n');
    const Outcome set_up = run_in(folder, "qev-setup", {}, at_home_in(folder), second.as_him());
    EXPECT_TRUE(set_up.errors.contains(put_back)) << set_up.errors.toStdString();
}

// A clock on which every look takes a second.
class HurriedClock final : public Clock {
public:
    Moment now() const override { return moment_ = moment_ + std::chrono::seconds{1}; }
    std::unique_ptr<Timer> every(std::chrono::milliseconds, std::function<void()>) override { return nullptr; }

private:
    mutable Moment moment_{date_from_ymd(2026, 3, 16), std::chrono::hours{10}};
};

// With nobody to press Esc, a tool prints the busy line once, not at every poll, and gives up its wait behind a
// workstation stopped in its turn rather than waiting for ever; so this test fails as one that hangs, within seconds.
TEST(Call, SaysAWaitOnceAndGivesItUpAfterItsBound) {
    fails_if_it_hangs_for(std::chrono::seconds{30});
    TestStation here;
    HurriedClock clock;
    ConsoleUi console{clock};
    TestStation tool{here.folder, "QEV-CALL", &console};
    std::ostringstream told;
    std::streambuf* const before = std::cerr.rdbuf(told.rdbuf());
    Text failure;
    TestStation writer{here.folder, "OTRO"};
    writer.db.transaction([&] { failure = failure_of([&] { tool.db.insert(login, {.logiwkst = "NUEVO"}); }); });
    std::cerr.rdbuf(before);
    EXPECT_EQ(failure, "Se esperó 2 minutos en vano, y se abandonó la operación: no se realizó.");
    EXPECT_EQ(told.str(), "Base de datos ocupada por otro usuario. Reintentando... (Esc cancela)\n");
}

TEST(Call, ListsTheAbsentProgramsAndTheStandInsThatTheSuitesDocumentNames) {
    const TestFolder folder{TestFolder::Tables::none};
    const Outcome listed = run_in(folder, "qev-call", {"--list"});
    ASSERT_EQ(listed.status, 0);
    std::map<Text, std::vector<Text>> by_origin;
    for (const Text& line : listed.output.split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split('\t');
        by_origin[fields.value(1)].push_back(fields.value(0));
    }
    for (auto& [origin, names] : by_origin) std::ranges::sort(names);

    QFile file{QEV_SOURCE_FOLDER "/docs/suite.md"};
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Text document = QString::fromUtf8(file.readAll());
    EXPECT_EQ(documented(document, "Absent", 1), by_origin["absent"]);
    EXPECT_EQ(documented(document, "Stand-ins", 3), by_origin["suite"]);
}

// The administrator copies the guide's qev.ini: it must be read as it stands, and show every section and key.
TEST(Tools, ReadTheQevIniOfTheAdministrationGuideWhichShowsAllThatTheyRead) {
    QFile file{QEV_SOURCE_FOLDER "/docs/administration.md"};
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Text shown = Text::fromUtf8(file.readAll()).section("```ini\n", 1).section("```", 0, 0);
    const TestFolder folder{TestFolder::Tables::none};
    folder.write("qev.ini", shown.toUtf8());
    const Settings settings{folder.path()};
    for (const SettingsSection& section : settings_sections()) {
        QStringList keys;
        for (const char* key : section.keys) keys << key;
        if (keys.isEmpty()) keys << "c";  // a drive
        for (const Text& key : keys)
            EXPECT_FALSE(settings.value(Text{section.name} + u'/' + key).isEmpty())
                << section.name << '/' << key.toStdString();
    }
}

TEST(Gallery, SavesScreensAndReports) {
    const TestFolder folder{TestFolder::Tables::none};
    EXPECT_EQ(run_in(folder, "qev-gallery", {".", "wabout", "wvqev", "rmonedas"}).status, 0);
    for (const char* file : {"wabout.png", "wvqev.png", "rmonedas.pdf"}) {
        EXPECT_TRUE(QFile::exists(folder.path_of(file))) << file;
    }
}

// Each of them says so at once, rather than waiting for ever on the pipe without a word.
TEST(Tools, SayWhyTheyCannotReadAQevIniThatIsAPipe) {
    const TestFolder folder{TestFolder::Tables::none};
    QFile::remove(folder.path_of("qev.ini"));
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.path_of("qev.ini")).constData(), 0600), 0);
    for (const auto& [tool, arguments] : {std::pair{"qev-setup", QStringList{}}, {"qev-call", {"pgetusua"}}}) {
        const Outcome refused = run_in(folder, tool, arguments);
        EXPECT_EQ(refused.status, 1) << tool;
        EXPECT_TRUE(refused.errors.contains("qev.ini no es un archivo común")) << tool << refused.errors.toStdString();
    }
}

// A workstation whose qev.ini misspells [server], or leaves out where its server is, would post into a company of its
// own while the office posts to the server; one that misspells host would be sent to a socket that is not there.
TEST(Tools, RefuseAQevIniThatHoldsWhatTheyDoNotReadAndMakeNothing) {
    const TestFolder folder{TestFolder::Tables::none};
    const std::pair<QByteArray, Text> settings[]{
        {"; puesto 2\n\n[servidor]\nhost = 192.168.1.10\ndatabase = qev\n",
         "No se puede leer la línea 3 de qev.ini: QEV no lee una sección [servidor]. Las secciones y los datos que "
         "lee son:\n[server] host, port"},
        {"[server]\nhots = 192.168.1.10\ndatabase = qev\n",
         "No se puede leer la línea 2 de qev.ini: QEV no lee un dato hots en [server]. Las secciones"},
        {"[server]\nuser = qev\nschema = plata\n",
         "No se puede leer la línea 1 de qev.ini: la sección [server] no dice dónde está la empresa: le falta el dato "
         "host"},
        {"[server]\nhost = 192.168.1.10\n",
         "No se puede leer la línea 1 de qev.ini: la sección [server] no dice dónde está la empresa: le falta el dato "
         "database"},
    };
    const auto everything = [&] {
        return QDir{folder.path()}.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    for (const auto& [written, said] : settings) {
        folder.write("qev.ini", written);
        for (const auto& [tool, arguments] : {std::pair{"qev-setup", QStringList{}}, {"qev-call", {"pgetusua"}}}) {
            const Outcome refused = run_in(folder, tool, arguments);
            EXPECT_EQ(refused.status, 1) << tool;
            EXPECT_TRUE(refused.errors.contains(said)) << tool << ": " << refused.errors.toStdString();
            EXPECT_EQ(everything(), QStringList{"qev.ini"}) << tool;
        }
    }
}

// The administrator is told what the set-up did, in his language, even where the toolkit would complain in its own of
// the user's folders: a company made, and where, or the one found there brought up to date.
TEST(Setup, SaysWhatItMadeOrFoundAndWhere) {
    const TestFolder folder{TestFolder::Tables::none};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_RUNTIME_DIR");
    const Text place = testing_on_postgresql() ? "el servidor " : folder.path_of("qev.sqlite") + '.';
    const Outcome first = run_in(folder, "qev-setup", {}, environment);
    ASSERT_EQ(first.status, 0) << first.errors.toStdString();
    EXPECT_TRUE(first.output.contains("Se creó una empresa nueva en " + place)) << first.output.toStdString();
    const Outcome again = run_in(folder, "qev-setup", {}, environment);
    EXPECT_TRUE(again.output.contains("Se puso al día la empresa que está en " + place)) << again.output.toStdString();
    for (const Outcome& run : {first, again})
        EXPECT_FALSE(run.errors.contains("QStandardPaths")) << run.errors.toStdString();
}

// The server's default search path tries a schema named as its user before public. Once another folder has made its
// company in that schema, a company without a schema line would be found there, and read and post into its tables.
TEST(Setup, ACompanyWithoutASchemaLineIsInPublicWhateverSchemaIsNamedAsTheUser) {
    if (!testing_on_postgresql()) GTEST_SKIP() << "Schemas are the server's";
    TestFolder one{TestFolder::Tables::none}, two{TestFolder::Tables::none};
    const Text own = qEnvironmentVariable("PGUSER");
    two.write("qev.ini", one.read("qev.ini") + "schema=" + own.toUtf8() + '\n');
    const auto set_up = [](const TestFolder& folder, const QStringList& arguments = {}) {
        const Outcome run = run_in(folder, "qev-setup", arguments);
        EXPECT_EQ(run.status, 0) << run.errors.toStdString();
        // What it says it did, after any warning.
        return QRegularExpression{"^Se .*$", QRegularExpression::MultilineOption}.match(run.output).captured(0);
    };
    EXPECT_THAT(set_up(one, {"--sample"}).toStdString(),
                testing::AllOf(testing::StartsWith("Se creó una empresa nueva"), testing::EndsWith("esquema public.")));
    EXPECT_THAT(set_up(two, {"--new-company"}).toStdString(),
                testing::AllOf(testing::StartsWith("Se creó una empresa nueva"),
                               testing::EndsWith("esquema " + own.toStdString() + '.')));
    EXPECT_THAT(set_up(one).toStdString(),
                testing::AllOf(testing::StartsWith("Se puso al día la empresa"), testing::EndsWith("esquema public.")));

    TestStation station{one};
    make_reader_role(station.db, station.settings);
    EXPECT_GT(station.db.rows(moneda).count(), TestStation{two}.db.rows(moneda).count()) << "the sample's";
    // The console's sessions, the reader's among them, and the backup.
    for (const bool as_reader : {false, true}) {
        Text schema;
        station.db.select_typed(
            station.settings, station.clock, "SELECT current_schema()", as_reader, [](const TypedColumns&) {},
            [&](const Values& row) {
                schema = row.at(0).text();
                return true;
            });
        EXPECT_EQ(schema, "public") << as_reader;
    }
    pqevback(station.ws);
    const QStringList copies = QDir{one.path_of("copias")}.entryList(QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    const Text listed = output_of_tool("pg_restore", {"--list", one.path_of("copias/" + copies.front())});
    EXPECT_TRUE(listed.contains(" TABLE public usuari ")) << listed.toStdString();
    EXPECT_FALSE(listed.contains(" TABLE " + own + ' ')) << listed.toStdString();
}

// A company made in a schema of its own, as an earlier version made it in the one named as the server's user, and then
// its qev.ini's schema line removed or mistyped, or its schema dropped beside another company's: the tools find no
// tables where qev.ini says, and say where they looked and which companies the database holds; the set-up makes
// nothing until it is asked for a new company on purpose.
TEST(Tools, MakeNoCompanyWhereQevIniLostItsSchemaLineUntilANewOneIsAskedFor) {
    if (!testing_on_postgresql()) GTEST_SKIP() << "Schemas are the server's";
    TestFolder folder{TestFolder::Tables::none};
    const QByteArray server = folder.read("qev.ini");
    const Text database = Settings{folder.path()}.value("server/database");
    const auto with_schema = [&](const QByteArray& line) { folder.write("qev.ini", server + line); };
    with_schema("schema = viejo2\n");
    ASSERT_EQ(run_in(folder, "qev-setup", {"--sample"}).status, 0);
    const auto schemas_with_tables = [&] {
        TestStation station{folder};
        Text found;
        station.db.select(
            "SELECT string_agg(schemaname, ',' ORDER BY schemaname) FROM pg_tables WHERE tablename = 'moneda'", {},
            [&](const SqlRow& row) { found = row.text(0); });
        return found;
    };
    const auto looked_in = [&](const Text& schema, const Text& other) {
        return "Se buscaron en el servidor " + qEnvironmentVariable("PGHOST") + ", base de datos " + database +
               ", esquema " + schema + ". Esa base de datos tiene una empresa en el esquema " + other +
               ": si es la de esta carpeta, indique en la sección [server] de qev.ini su esquema (schema = " + other +
               "). Para crear en cambio una empresa nueva, vacía, en el esquema " + schema +
               ", ejecute qev-setup --new-company en esta carpeta.";
    };
    for (const auto& [line, schema] : {std::pair{QByteArray{}, Text{"public"}}, {"schema = palta\n", "palta"}}) {
        with_schema(line);
        const Outcome set_up = run_in(folder, "qev-setup");
        EXPECT_EQ(set_up.status, 1) << schema.toStdString();
        EXPECT_TRUE(set_up.errors.contains("No se encontraron las tablas de la empresa, y no se creó ninguna. " +
                                           looked_in(schema, "viejo2")))
            << set_up.errors.toStdString();
        const Outcome call = run_in(folder, "qev-call", {"pgetusua"});
        EXPECT_EQ(call.status, 1) << schema.toStdString();
        EXPECT_TRUE(call.errors.contains("No se encontraron las tablas de la empresa. " + looked_in(schema, "viejo2")))
            << call.errors.toStdString();
        EXPECT_EQ(schemas_with_tables(), "viejo2") << schema.toStdString();
    }
    const Outcome made = run_in(folder, "qev-setup", {"--new-company"});
    EXPECT_EQ(made.status, 0) << made.errors.toStdString();
    EXPECT_TRUE(made.output.contains("Se creó una empresa nueva en el servidor")) << made.output.toStdString();
    EXPECT_EQ(schemas_with_tables(), "palta,viejo2");

    ServerAdministrator{database}.run("DROP SCHEMA viejo2 CASCADE");
    with_schema("schema = viejo2\n");
    const Outcome dropped = run_in(folder, "qev-setup");
    EXPECT_EQ(dropped.status, 1);
    EXPECT_TRUE(dropped.errors.contains(looked_in("viejo2", "palta"))) << dropped.errors.toStdString();
    EXPECT_EQ(schemas_with_tables(), "palta");
}

// Which of the two is the company would be a guess: the programs would use the file, silently, beside the server that
// the administrator named.
TEST(Tools, RefuseAFolderThatHoldsADatabaseAndAQevIniThatNamesAServer) {
    if (testing_on_postgresql()) GTEST_SKIP() << "Its folder names a server already";
    const TestFolder folder{TestFolder::Tables::none};
    ASSERT_EQ(run_in(folder, "qev-setup").status, 0);
    folder.write("qev.ini", "[server]\nhost = 192.168.1.10\ndatabase = qev\n");
    for (const auto& [tool, arguments] : {std::pair{"qev-setup", QStringList{}}, {"qev-call", {"pgetusua"}}}) {
        const Outcome refused = run_in(folder, tool, arguments);
        EXPECT_EQ(refused.status, 1) << tool;
        EXPECT_TRUE(refused.errors.contains("La carpeta " + folder.path() +
                                            " tiene su propia base de datos, qev.sqlite, y su qev.ini indica un "
                                            "servidor en [server]"))
            << tool << ": " << refused.errors.toStdString();
    }
}

// A qev.ini saved under another name would have the set-up make a company of the folder's own, which every program
// would then use once the file was renamed qev.ini.
TEST(Tools, MakeNoCompanyBesideAFileThatLooksLikeQevIni) {
    if (testing_on_postgresql()) GTEST_SKIP() << "Its folder has its qev.ini";
    for (const char* name : {"QEV.INI", "qev.ini.txt"}) {
        const TestFolder folder{TestFolder::Tables::none};
        folder.write(name, "[server]\nhost = 192.168.1.10\ndatabase = qev\n");
        for (const auto& [tool, arguments] : {std::pair{"qev-setup", QStringList{}}, {"qev-call", {"pgetusua"}}}) {
            const Outcome refused = run_in(folder, tool, arguments);
            EXPECT_EQ(refused.status, 1) << tool;
            EXPECT_TRUE(refused.errors.contains(Text{"no hay un qev.ini, pero sí %1"}.arg(name)) ||
                        refused.errors.contains(Text{"Hay un %1, que QEV no lee"}.arg(name)))
                << tool << ": " << refused.errors.toStdString();
        }
        EXPECT_FALSE(QFile::exists(folder.path_of("qev.sqlite"))) << name;
    }
}

// A platform that cannot start, as Wayland where the toolkit has no plugin for it or no compositor answers, is told in
// the program's words, the toolkit's after them, and the program ends as refused rather than aborted.
TEST(Workstation, SaysInItsOwnWordsThatThePlatformNamedCannotStart) {
    const TestFolder folder{TestFolder::Tables::none};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.insert("QT_QPA_PLATFORM", "wayland");
    environment.insert("WAYLAND_DISPLAY", "qev-sin-compositor");
    const Outcome refused = run_in(folder, "qev", {}, environment);
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(
        refused.errors.startsWith("QEV no puede abrir sus ventanas en la plataforma wayland, que nombra "
                                  "QT_QPA_PLATFORM"))
        << refused.errors.toStdString();
}

TEST(Tools, LeaveNoLocalDatabaseWhenTheServerIsDown) {
    const TestFolder folder{TestFolder::Tables::none};
    folder.write("qev.ini", "[server]\ndatabase=qev\nhost=" + folder.path().toUtf8());
    EXPECT_EQ(run_in(folder, "qev-setup").status, 1);
    EXPECT_EQ(run_in(folder, "qev-call", {"pgetusua"}).status, 1);
    EXPECT_FALSE(QFile::exists(folder.path_of("qev.sqlite")));
}

}  // namespace
}  // namespace qev
