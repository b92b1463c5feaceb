// The check of the database, its index rebuild and its backups.
#include <filesystem>
#include <gmock/gmock.h>
#include <grp.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/core/outside_program.h"
#include "platform/core/settings.h"
#include "programs/database_maintenance.h"
#include "programs/startup.h"
#include "schema/accounting_preferences.h"
#include "schema/journal.h"
#include "schema/liquidation.h"
#include "schema/users.h"
#include "startup/workstation_claim.h"
#include "support/server_administrator.h"
#include "support/test_station.h"

namespace qev {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// The company's name, and the first eight hexadecimal digits of the SHA-256 of its folder's path, or of its server's
// identifier, database and schema, as the administrators' notes have them computed by hand.
Text tag_of(const Text& identity) {
    return Text::fromLatin1(QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha256).toHex().left(8));
}

Text whose_of(Database& db, const Settings& settings) {
    if (db.is_file()) {
        const Text path = QFileInfo{settings.folder()}.canonicalFilePath();
        return QFileInfo{path}.fileName() + '-' + tag_of(path);
    }
    Text server, database, schema;
    db.select("SELECT CAST(system_identifier AS text), current_database(), current_schema() FROM pg_control_system()",
              {}, [&](const SqlRow& row) { server = row.text(0), database = row.text(1), schema = row.text(2); });
    return database + '-' + schema + '-' + tag_of(server + '/' + database + '/' + schema);
}

class Upkeep : public testing::Test {
protected:
    Upkeep() {
        db.insert_all(login, {{.logiwkst = here.ws.name}, {.logiwkst = "PUESTO2"}});
        db.insert_all(sueuni, {{"MEN", day("30/11/2026"), 1, 1}, {"MEN", day("30/11/2026"), 2, 1}});
        here.clock.set(day("28/12/2026"));
    }

    std::int64_t number(const char* sql) {
        std::int64_t found = 0;
        db.select(sql, {}, [&](const SqlRow& row) { found = row.integer(0); });
        return found;
    }
    Text looked_at() { return what_the_check_looks_at(db); }
    Text amcheck_looked_at() { return what_amcheck_looks_at(db); }
    // After the problems that the check found.
    Text and_looked_at() {
        const Text said = looked_at();
        return said.isEmpty() ? said : '\n' + said;
    }

    // Dated, then named after the company and tagged as the administrators' notes tell how to see it: its folder's
    // name and path, or its database and schema, public unless qev.ini says otherwise, and its server.
    Text whose() { return whose_of(db, here.settings); }
    Text copy_named(const Text& moment, const Text& rest) { return "qev-" + moment + '-' + whose() + rest; }
    Text only_copy() const {
        const QStringList found = QDir{here.folder.path_of("copias")}.entryList(QDir::Files);
        return found.size() == 1 ? here.folder.path_of("copias/" + found.front()) : Text{};
    }

    TestStation here;
    Database& db = here.db;
};

TEST_F(Upkeep, TheCheckRebuildsTheIndexesSilentlyAndReportsAndMendsAMissingOneWithTheCompanyToItself) {
    if (!db.is_file()) here.ui.expect_box(looked_at());
    chkindx(here.ws, false);
    EXPECT_EQ(here.ui.boxes.size(), db.is_file() ? 0U : 1U);

    db.execute("DROP INDEX sueuphyd");
    const Text after = and_looked_at();
    here.ui.expect_box(
        "Se encontraron problemas en la base de datos:\n"
        "El índice SUEUPHYD de la tabla sueuni faltaba o no era el declarado; se hizo de nuevo." +
        after);
    chkindx(here.ws, false);
    EXPECT_FALSE(db.lacks_any({&sueuni}));

    TestStation there{here.folder, "PUESTO2"};
    const RecordLock running = claim_workstation_name(there.ws);
    EXPECT_THAT(failure_of([&] { chkindx(here.ws, false); }).toStdString(), StartsWith("QEV está abierto en PUESTO2."));
}

// An entry that a workstation left half made, and that a lock date set since keeps from being dropped: the check used
// to fail on it at every run, and never told what it had found itself. One that no workstation notes any longer is
// dropped all the same, or told.
TEST_F(Upkeep, TheCheckTellsWhatItCouldNotCleanByWorkstationAndEntryAndGoesOn) {
    db.insert(conpre, {.defecas = day("01/06/2026")});
    db.insert_all(cabast, {{.nro_asient = 76, .fecha_asie = day("10/01/2026")},
                           {.nro_asient = 77, .fecha_asie = day("10/01/2026")},
                           {.nro_asient = 78, .fecha_asie = day("10/07/2026")},
                           {.nro_asient = 79, .fecha_asie = day("10/07/2026")}});
    db.walk(login).matching(Text{"PUESTO2"}).set_all(&Login::wkstdtip, Text{entry_being_typed});
    db.walk(login).matching(Text{"PUESTO2"}).set_all(&Login::wkstdnro, 77);
    db.insert(login, {.logiwkst = "PUESTO3", .wkstdtip = entry_being_typed, .wkstdnro = 78});
    db.execute("DROP INDEX sueuphyd");

    for (int run = 0; run < 2; ++run) {
        const Text after = and_looked_at();
        here.ui.expect_box(
            Text{"Se encontraron problemas en la base de datos:\n"} +
            (run == 0 ? "El índice SUEUPHYD de la tabla sueuni faltaba o no era el declarado; se hizo de nuevo.\n"
                      : "") +
            "El asiento 77, que el puesto PUESTO2 dejó a medias, no se pudo terminar: Fecha Menor a Bloqueo\n"
            "El asiento 76 no tiene renglones, y no se pudo eliminar: Fecha Menor a Bloqueo" +
            after);
        chkindx(here.ws, false);
    }
    EXPECT_TRUE(db.exists(cabast, 76));
    EXPECT_TRUE(db.exists(cabast, 77));
    EXPECT_FALSE(db.exists(cabast, 78));
    EXPECT_FALSE(db.exists(cabast, 79));
    EXPECT_EQ(db.find(login, Text{"PUESTO2"})->wkstdnro, 77);
    EXPECT_EQ(db.find(login, Text{"PUESTO3"})->wkstdtip, "");
}

// A workstation claims its name as it opens the company, before anybody has logged in there.
TEST_F(Upkeep, TheCheckSaysThatADamagedFileIsDamagedWithWhatItFoundAndChangesNothing) {
    if (!db.is_file()) GTEST_SKIP() << "The server's files are not this process's to damage";
    // The key of the liquidated lines, as the file says, on a column where both rows have one value.
    Text key;
    db.select("SELECT name FROM sqlite_master WHERE tbl_name = 'sueuni' AND sql LIKE 'CREATE UNIQUE%'", {},
              [&](const SqlRow& row) { key = row.text(0); });
    ASSERT_FALSE(key.isEmpty());
    db.execute("PRAGMA writable_schema = ON");
    db.execute(("UPDATE sqlite_master SET sql = 'CREATE UNIQUE INDEX \"" + key +
                "\" ON sueuni (liq_tipo)' WHERE name = '" + key + "'")
                   .toUtf8()
                   .constData());
    const QByteArray damaged = here.folder.read("qev.sqlite");

    TestStation later{here.folder};
    const Text failure = failure_of([&] { chkindx(later.ws, false); });
    EXPECT_THAT(failure.toStdString(),
                StartsWith("La base de datos está dañada, y no se cambió nada en ella. Guarde aparte qev.sqlite junto "
                           "con su registro qev.sqlite-wal, si lo tiene, tal como están y sin abrirlos con otro "
                           "programa: el registro guarda lo último que se escribió. Luego, con todos los puestos "
                           "cerrados, restaure un respaldo en lugar de qev.sqlite y borre el qev.sqlite-wal y el "
                           "qev.sqlite-shm que quedaron a su lado, que son del archivo dañado. La verificación "
                           "encontró:\nFalta la fila 1 de la tabla sueuni en su índice " +
                           key.toStdString() + "."));
    EXPECT_EQ(here.folder.read("qev.sqlite"), damaged);
    // Once the check has found it, nothing more is written, not even where no damage lies.
    EXPECT_THAT(failure_of([&] { later.db.insert(login, {.logiwkst = "PUESTO3"}); }).toStdString(),
                StartsWith("La base de datos está dañada"));
    EXPECT_FALSE(TestStation{here.folder}.db.exists(login, Text{"PUESTO3"}));
}

// A server checks a page as it reads it only where its cluster keeps checksums, which it does not by default. The
// check reads every table and index and compares their rows, or has the server's amcheck look at each index where it
// has it, and says which it did. An index whose function claims to give the same for the same row, and does not, no
// longer matches its table: amcheck finds it, it is told by name, and nothing more is written.
TEST_F(Upkeep, OnAServerTheCheckLooksAtEveryTableAndIndexAndSaysHow) {
    if (db.is_file()) GTEST_SKIP() << "SQLite checks a file whole";
    const std::int64_t indexes = number("SELECT count(*) FROM pg_indexes WHERE schemaname = current_schema()");
    ASSERT_GT(indexes, 0);
    here.ui.expect_box(looked_at());
    chkindx(here.ws, false);

    // As the docs have the server's administrator install it, in a schema of its own, for a server's user who is no
    // superuser: while that user may not use its schema, or run its function, the check reads as without it.
    ServerAdministrator administrator{here.settings.value("server/database")};
    const Text user = qEnvironmentVariable("PGUSER");
    for (const Text& step : {Text{"CREATE SCHEMA amcheck; CREATE EXTENSION amcheck SCHEMA amcheck"},
                             "GRANT EXECUTE ON FUNCTION amcheck.bt_index_check(regclass, boolean) TO " + user,
                             "REVOKE ALL ON FUNCTION "
                             "amcheck.bt_index_check(regclass, boolean) FROM " +
                                 user + "; GRANT USAGE ON SCHEMA amcheck TO " + user}) {
        administrator.run(step);
        here.ui.expect_box(looked_at());
        chkindx(here.ws, false);
    }
    administrator.run("GRANT EXECUTE ON FUNCTION amcheck.bt_index_check(regclass, boolean) TO " + user);
    here.ui.expect_box(amcheck_looked_at());
    chkindx(here.ws, false);

    db.execute("CREATE TABLE shift (places bigint)");
    db.execute("INSERT INTO shift VALUES (0)");
    db.execute(
        "CREATE FUNCTION shifted(code bigint) RETURNS bigint IMMUTABLE LANGUAGE sql AS 'SELECT code + (SELECT places "
        "FROM shift)'");
    db.execute("CREATE INDEX drifting ON sueuni (shifted(cod_per))");
    db.execute("UPDATE shift SET places = 1");
    testing::internal::CaptureStderr();
    EXPECT_THAT(failure_of([&] { chkindx(here.ws, false); }).toStdString(),
                StartsWith("La base de datos está dañada, y no se cambió nada en ella. Con todos los puestos cerrados, "
                           "restaure la última copia de seguridad. La verificación encontró:\nEl índice drifting de la "
                           "tabla sueuni está dañado."));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("drifting"));
    EXPECT_THAT(failure_of([&] { db.insert(login, {.logiwkst = "PUESTO3"}); }).toStdString(),
                StartsWith("La base de datos está dañada"));
}

// Bytes scribbled over the first page of a table, as a failing disk leaves them.
TEST_F(Upkeep, ADamagedFileIsSaidToBeDamagedByTheCheckTheUpgradeAndTheBackupAndIsWrittenNoMore) {
    if (!db.is_file()) GTEST_SKIP() << "The server's files are not this process's to damage";
    const auto number = [&](const char* sql) {
        int found = 0;
        db.select(sql, {}, [&](const SqlRow& row) { found = static_cast<int>(row.integer(0)); });
        return found;
    };
    const int page_size = number("PRAGMA page_size"), root = number(
                                                          "SELECT rootpage FROM sqlite_master WHERE name = "
                                                          "'sueuni'");
    ASSERT_GT(root, 1);
    here.folder.fold_log_into_file();
    QFile file{here.folder.path_of("qev.sqlite")};
    ASSERT_TRUE(file.open(QFile::ReadWrite) && file.seek(qint64{root - 1} * page_size));
    ASSERT_EQ(file.write(QByteArray(64, '\xA5')), 64);
    file.close();
    const QByteArray damaged = here.folder.read("qev.sqlite");

    TestStation later{here.folder};
    const auto damage_said = [](const Text& failure) { return failure.startsWith("La base de datos está dañada"); };
    EXPECT_PRED1(damage_said, failure_of([&] { preorg(later.ws); }));
    EXPECT_PRED1(damage_said, failure_of([&] { pqevback(later.ws); }));
    EXPECT_TRUE(only_copy().isEmpty());
    EXPECT_PRED1(damage_said, failure_of([&] { chkindx(later.ws, false); }));
    // As the console does when the next program is launched.
    EXPECT_PRED1(damage_said, failure_of([&] { paudit(later.ws, 0, "Reorganizar Tablas"); }));
    EXPECT_TRUE(here.folder.read("qev.sqlite") == damaged) << "it was written";
    EXPECT_EQ(QFileInfo{here.folder.path_of("qev.sqlite-wal")}.size(), 0) << "its log was written";
}

TEST_F(Upkeep, TheCheckAndTheReorganisationSeeAWorkstationThatIsOpenAtItsLogInPanel) {
    TestStation there{here.folder, "NUEVO"};
    ASSERT_FALSE(db.exists(login, Text{"NUEVO"}));
    const RecordLock running = claim_workstation_name(there.ws);
    db.execute("DROP INDEX sueuphyd");
    for (const auto& run : {std::function{[&] { chkindx(here.ws, false); }}, {[&] { preorg(here.ws); }}})
        EXPECT_THAT(failure_of(run).toStdString(), StartsWith("QEV está abierto en NUEVO."));
    EXPECT_TRUE(db.lacks_any({&sueuni}));
}

// As two qev-setup at once: the second is told that the first has the company, and names as open only the
// workstations that are.
TEST_F(Upkeep, WhileOneHasTheCompanyToItselfTheOthersAreToldSoAndOnlyOpenWorkstationsAreNamed) {
    const Text kept_elsewhere =
        "Otro puesto está verificando o reorganizando la base de datos. Espere a que termine y vuelva a intentarlo.";
    db.insert_all(login, {{.logiwkst = "CAJA2"}, {.logiwkst = "CONTADURIA"}});
    TestStation first{here.folder, "SETUP1"}, second{here.folder, "SETUP2"};
    std::vector<RecordLock> kept = claim_every_workstation_name(first.ws);
    EXPECT_EQ(failure_of([&] { (void)claim_every_workstation_name(second.ws); }), kept_elsewhere);
    // One that has never been seen, and so was not listed, as well as one that was.
    for (const char* name : {"CAJA2", "NUEVO"}) {
        TestStation starting{here.folder, name};
        EXPECT_EQ(failure_of([&] { (void)claim_workstation_name(starting.ws); }), kept_elsewhere) << name;
    }

    kept.clear();
    TestStation cash{here.folder, "CAJA2"};
    const RecordLock open = claim_workstation_name(cash.ws);
    EXPECT_EQ(failure_of([&] { (void)claim_every_workstation_name(second.ws); }),
              "QEV está abierto en CAJA2. Ciérrelo en esos puestos y vuelva a intentarlo.");
}

TEST_F(Upkeep, TheReorganisationWaitsForTheCompanyToItselfAndBacksUpFirst) {
    here.ui.expect_box("Las tablas ya están al día.");
    preorg(here.ws);
    EXPECT_TRUE(only_copy().isEmpty());

    db.execute("DROP INDEX sueuphyd");
    TestStation there{here.folder, "PUESTO2"};
    RecordLock running = claim_workstation_name(there.ws);
    EXPECT_THAT(failure_of([&] { preorg(here.ws); }).toStdString(), StartsWith("QEV está abierto en PUESTO2."));
    EXPECT_TRUE(db.lacks_any({&sueuni}));

    running.release();
    const Text copy =
        here.ws.settings.path_of("copias") + '/' + copy_named("20261228-100000", db.is_file() ? ".sqlite" : ".dump");
    here.ui.expect_box("Tablas reorganizadas.\nCopia de seguridad previa: " + copy);
    preorg(here.ws);
    EXPECT_EQ(only_copy(), copy);
    EXPECT_FALSE(db.lacks_any({&sueuni}));
}

// The rows of the file are still in its log, where every workstation's commits go first.
TEST_F(Upkeep, ABackupHoldsTheWholeCompanyAndRestoresWithItsRows) {
    if (db.is_file()) {
        ASSERT_GT(QFileInfo{here.folder.path_of("qev.sqlite-wal")}.size(), 0);
    }
    pqevback(here.ws);
    const Text copy = only_copy();
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_THAT(QFileInfo{copy}.fileName().toStdString(), StartsWith("qev-20261228-"));
    EXPECT_THAT(QFileInfo{copy}.fileName().toStdString(), HasSubstr('-' + whose().toStdString() + '.'));
    EXPECT_EQ(here.ui.status_messages.back(), "Copia de seguridad: " + copy);

    // As the administrators' notes say: the copy becomes the database of a company of its own.
    TestFolder scratch{TestFolder::Tables::none};
    if (db.is_file()) {
        QFile::remove(scratch.path_of("qev.sqlite"));
        ASSERT_TRUE(QFile::copy(copy, scratch.path_of("qev.sqlite")));
    } else {
        const Settings restored_settings{scratch.path()};
        const OutsideRun restore = run_outside(
            here.ui,
            {"pg_restore", {"--clean", "--if-exists", "--dbname=" + restored_settings.value("server/database"), copy}});
        ASSERT_TRUE(restore.succeeded()) << restore.errors.toStdString();
    }
    TestStation restored{scratch};
    EXPECT_EQ(restored.db.walk(sueuni).all().size(), 2U);
    EXPECT_EQ(restored.db.walk(login).all().size(), 2U);
}

// Companies whose copies go to one folder, at the same moment, named alike: each copy says whose it is by its name, the
// company's made one that any disk and shell take as it is and then tagged by what no other company shares, so that no
// two companies' copies are named alike, and every copy of one company is. A second copy of the same second never
// reads as another company's, nor any copy as one cut short.
TEST_F(Upkeep, CopiesOfCompaniesThatShareAFolderOfCopiesSayWhoseTheyAreByTheirNames) {
    const QTemporaryDir shared;
    const Text copies = shared.filePath("copias");
    ASSERT_TRUE(QDir{}.mkpath(copies));
    struct Company {
        std::unique_ptr<TestFolder> folder;
        std::unique_ptr<TestStation> station;
        Text name;
    };
    std::vector<Company> companies;
    const auto add = [&](Company company) {
        company.station->clock.set(day("28/12/2026"));
        company.station->settings.set("backup/carpeta", copies);
        companies.push_back(std::move(company));
    };
    if (db.is_file()) {
        const Text long_name(70, u'a');
        const struct {
            Text folder, name;
        } named[]{
            {"2025/plata", "plata"},           {"2026/plata", "plata"},
            {"plata sa", "plata_sa"},          {"plata_sa", "plata_sa"},
            {"plata.sa", "plata_sa"},          {"plata-2", "plata-2"},
            {long_name + "1", Text(64, u'a')}, {long_name + "2", Text(64, u'a')},
            {"incompleta", "incompleta"},      {"Sucursal Norte: año*2", "Sucursal_Norte__año_2"},
        };
        for (const auto& [folder, name] : named) {
            auto company = std::make_unique<TestFolder>(folder);
            auto station = std::make_unique<TestStation>(*company);
            add({std::move(company), std::move(station), name});
        }
    } else {
        // Another database's company in public, and another in the schema plata of this one's database.
        auto other = std::make_unique<TestFolder>();
        auto station = std::make_unique<TestStation>(*other);
        add({std::move(other), std::move(station), {}});
        db.execute("CREATE SCHEMA plata");
        auto beside = std::make_unique<TestFolder>(TestFolder::Tables::none);
        beside->write("qev.ini", here.folder.read("qev.ini") + "schema = plata\n");
        auto plata = std::make_unique<TestStation>(*beside);
        plata->db.create_missing(declared_tables());
        add({std::move(beside), std::move(plata), {}});
    }
    for (Company& company : companies) pqevback(company.station->ws);
    pqevback(companies.front().station->ws);

    std::set<Text> tags;
    QStringList expected;
    for (Company& company : companies) {
        const Text tagged = whose_of(company.station->db, company.station->settings);
        const Text whose = company.name.isEmpty() ? tagged : company.name + '-' + tagged.right(8);
        tags.insert(whose.right(8));
        expected << "qev-20261228-100000-" + whose + (db.is_file() ? ".sqlite" : ".dump");
    }
    EXPECT_EQ(tags.size(), companies.size());
    expected << Text{expected.front()}.replace(".sqlite", ".2.sqlite").replace(".dump", ".2.dump");
    EXPECT_THAT(QDir{copies}.entryList(QDir::Files), testing::UnorderedElementsAreArray(expected));
}

// Put in the company's place by mv, as the restore allows, a SQLite copy serves every user whom the company's file
// served: it has that file's permissions and group, whatever this user's own.
TEST_F(Upkeep, ASqliteCopyHasThePermissionsAndGroupOfTheCompanysFile) {
    if (!db.is_file()) GTEST_SKIP() << "A server's copy is restored through the server";
    const QByteArray file = QFile::encodeName(here.folder.path_of("qev.sqlite"));
    const group* const shared = getgrnam("users");
    ASSERT_NE(shared, nullptr) << "no group users on this machine";
    struct stat before {};
    ASSERT_EQ(::stat(file.constData(), &before), 0);
    const auto restoring = qScopeGuard([&] {
        static_cast<void>(::chown(file.constData(), static_cast<uid_t>(-1), before.st_gid));
        ::chmod(file.constData(), before.st_mode & 0777);
    });
    if (::chown(file.constData(), static_cast<uid_t>(-1), shared->gr_gid) != 0)
        GTEST_SKIP() << "this user may not give the file the group users";
    ASSERT_EQ(::chmod(file.constData(), 0660), 0);

    pqevback(here.ws);
    struct stat copy {};
    ASSERT_EQ(::stat(QFile::encodeName(only_copy()).constData(), &copy), 0);
    EXPECT_EQ(copy.st_mode & 0777, 0660U);
    EXPECT_EQ(copy.st_gid, shared->gr_gid);
}

// So that another administrator of the office can restore it, a server's copy is read by the group of the folder of
// copies, where that folder lets its group read, and never by everyone.
TEST_F(Upkeep, AServersCopyIsReadByTheGroupOfTheFolderOfCopies) {
    if (db.is_file()) GTEST_SKIP() << "A SQLite copy is as the company's file";
    const group* const shared = getgrnam("users");
    ASSERT_NE(shared, nullptr) << "no group users on this machine";
    const Text copies = here.folder.path_of("copias");
    ASSERT_TRUE(QDir{}.mkpath(copies));
    if (::chown(QFile::encodeName(copies).constData(), static_cast<uid_t>(-1), shared->gr_gid) != 0)
        GTEST_SKIP() << "this user may not give the folder the group users";
    for (const auto& [folder, copy] : {std::pair{0755U, 0640U}, std::pair{0700U, 0600U}}) {
        ASSERT_EQ(::chmod(QFile::encodeName(copies).constData(), folder), 0);
        pqevback(here.ws);
        struct stat made {};
        ASSERT_EQ(::stat(QFile::encodeName(only_copy()).constData(), &made), 0);
        EXPECT_EQ(made.st_mode & 0777, copy) << std::oct << folder;
        if (copy == 0640U) {
            EXPECT_EQ(made.st_gid, shared->gr_gid);
        }
        QFile::remove(only_copy());
    }
}

TEST_F(Upkeep, AFailingSiteScriptIsReportedAndKeepsTheCopy) {
    here.folder.write("despues", "#!/bin/sh\necho sin lugar >&2\nexit 3\n");
    const Text script = here.folder.path_of("despues");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::ExeOwner);
    here.settings.set("backup/despues", script);
    const std::string failure = failure_of([&] { psueback(here.ws); }).toStdString();
    EXPECT_THAT(failure, HasSubstr("terminó con error 3"));
    EXPECT_THAT(failure, HasSubstr("sin lugar"));
    EXPECT_FALSE(only_copy().isEmpty());

    here.settings.set("backup/despues", "despues");
    EXPECT_THAT(failure_of([&] { psueback(here.ws); }).toStdString(), HasSubstr("ruta completa"));
}

// A server's tool of the folder's own, ahead of the real one on the PATH.
class Upkeep_WithItsOwnDump : public Upkeep {
protected:
    void dump_by(const Text& commands) {
        here.folder.write("pg_dump", ("#!/bin/sh\n" + commands + "\n").toUtf8());
        QFile::setPermissions(here.folder.path_of("pg_dump"), QFile::ReadOwner | QFile::ExeOwner);
    }
    Text backup_failure() {
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", here.folder.path().toUtf8() + ':' + path);
        const Text failure = failure_of([&] { pqevback(here.ws); });
        qputenv("PATH", path);
        return failure;
    }
};

TEST_F(Upkeep_WithItsOwnDump, AFailingOrKilledDumpIsReportedAndLeavesNoCopy) {
    if (db.is_file()) GTEST_SKIP() << "A file is copied by the database itself";
    const Text folder = here.folder.path_of("copias") + '/';
    const struct {
        Text commands;
        std::vector<Text> said;
    } cases[]{
        {"echo sin permiso >&2\nexit 1", {"pg_dump terminó con error 1", "sin permiso"}},
        {"kill -9 $$",
         {"pg_dump se interrumpió antes de terminar; la copia " + folder + "qev-incompleta-", "se borró"}},
    };
    for (const auto& [commands, said] : cases) {
        dump_by(commands);
        const std::string failure = backup_failure().toStdString();
        for (const Text& words : said) EXPECT_THAT(failure, HasSubstr(words.toStdString())) << commands.toStdString();
        EXPECT_TRUE(QDir{folder}.isEmpty()) << commands.toStdString();
    }
}

// As when another backup of the same second takes the dated name while this one is being written.
TEST_F(Upkeep_WithItsOwnDump, TwoBackupsOfOneSecondAreTwoCopiesAndNeitherOverwritesTheOther) {
    if (db.is_file()) GTEST_SKIP() << "A file is copied by the database itself";
    const Text other = here.folder.path_of("copias") + '/' + copy_named("20261228-100000", ".dump");
    dump_by("printf 'la otra' > " + other + "\nexec " + QStandardPaths::findExecutable("pg_dump") + " \"$@\"");
    EXPECT_EQ(backup_failure(), "(no failure)");
    EXPECT_EQ(here.folder.read("copias/" + copy_named("20261228-100000", ".dump")), "la otra");
    EXPECT_EQ(here.ui.status_messages.back(),
              "Copia de seguridad: " + here.folder.path_of("copias") + '/' + copy_named("20261228-100000", ".2.dump"));
    EXPECT_EQ(QDir{here.folder.path_of("copias")}.entryList(QDir::Files).size(), 2);
}

// The folder that qev.ini names, on a disk that is not plugged in or under a name mistyped, is never made in its place:
// the copy would be on the local disk, said done. Only the working folder's own is made, at the first backup.
TEST_F(Upkeep, AFolderOfCopiesThatQevIniNamesIsNeverMade) {
    here.folder.write("archivo", "");
    const struct {
        Text named;
        Text said;
    } cases[]{
        {here.folder.path_of("disco/copias"),
         "no existe. Verifique que su disco esté conectado y que el nombre esté bien escrito."},
        {"copais", "no existe. Verifique que su disco esté conectado y que el nombre esté bien escrito."},
        {"archivo", "no es una carpeta."},
    };
    for (const auto& [named, said] : cases) {
        here.settings.set("backup/carpeta", named);
        const Text folder = here.settings.path_of(named);
        EXPECT_EQ(failure_of([&] { pqevback(here.ws); }),
                  "La carpeta de copias " + folder + ", que qev.ini da en [backup] carpeta, " + said);
        EXPECT_FALSE(QFileInfo{folder}.isDir()) << named.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(here.folder.path_of("disco")));
    EXPECT_FALSE(QFileInfo::exists(here.folder.path_of("copias")));

    here.settings.set("backup/carpeta", "");
    pqevback(here.ws);
    EXPECT_FALSE(only_copy().isEmpty());
}

// The folder where a removable disk is mounted, as /etc/fstab says, is an empty folder of the local disk while the
// disk is not plugged in: a copy there, or in a folder made under it meanwhile, would stay on the machine, said done.
TEST_F(Upkeep, AFolderOfCopiesOnADiskThatIsNotMountedIsRefused) {
    const Text disk = here.folder.path_of("disco externo");
    ASSERT_TRUE(QDir{}.mkpath(disk + "/qev"));
    // The tables write a blank in a path as \040.
    const Text listed = Text{disk}.replace(u' ', "\\040");
    here.folder.write("fstab",
                      "# <file system> <mount point> <type> <options> <dump> <pass>\n"
                      "UUID=1 / ext4 errors=remount-ro 0 1\n"
                      "UUID=2 none swap sw 0 0\n"
                      "LABEL=COPIAS " +
                          listed.toUtf8() + " ext4 noauto,nofail 0 2\n");
    here.settings.set("system//etc/fstab", here.folder.path_of("fstab"));
    // The system's own table of what is mounted has no such disk.
    for (const Text& named : {disk, disk + "/qev"}) {
        here.settings.set("backup/carpeta", named);
        EXPECT_EQ(failure_of([&] { pqevback(here.ws); }),
                  "La carpeta de copias " + named +
                      ", que qev.ini da en [backup] carpeta, está en el disco que se monta en " + disk +
                      " (/etc/fstab), y ese disco no está montado. Verifique que esté conectado y montado.");
        EXPECT_EQ(QDir{named}.entryList(QDir::Files), QStringList{});
    }

    here.folder.write("mountinfo",
                      "26 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                      "98 26 8:17 / " +
                          listed.toUtf8() + " rw,relatime shared:60 - ext4 /dev/sdb1 rw\n");
    here.settings.set("system//proc/self/mountinfo", here.folder.path_of("mountinfo"));
    pqevback(here.ws);
    EXPECT_EQ(QDir{disk + "/qev"}.entryList(QDir::Files).size(), 1);
}

// A disk mounted at a point that /etc/fstab lists below another, /srv/copias below /srv, holds the folder whether the
// one above is mounted or not: the deepest point alone says whether the disk of the copies is there.
TEST_F(Upkeep, AFolderOfCopiesIsJudgedByTheDeepestMountPointThatHoldsIt) {
    const Text upper = here.folder.path_of("srv"), lower = upper + "/copias", folder = lower + "/qev";
    ASSERT_TRUE(QDir{}.mkpath(folder));
    here.folder.write("fstab", "UUID=1 / ext4 errors=remount-ro 0 1\n" +
                                   Text{"LABEL=SRV %1 ext4 noauto,nofail 0 2\n"}.arg(upper).toUtf8() +
                                   Text{"LABEL=COPIAS %1 ext4 defaults 0 2\n"}.arg(lower).toUtf8());
    here.settings.set("system//etc/fstab", here.folder.path_of("fstab"));
    here.settings.set("system//proc/self/mountinfo", here.folder.path_of("mountinfo"));
    here.settings.set("backup/carpeta", folder);
    const Text refused = "La carpeta de copias " + folder +
                         ", que qev.ini da en [backup] carpeta, está en el disco que se monta en " + lower +
                         " (/etc/fstab), y ese disco no está montado. Verifique que esté conectado y montado.";
    const struct {
        QStringList mounted;
        Text said;
    } cases[]{
        {{"/", lower}, "(no failure)"},
        {{"/", upper, lower}, "(no failure)"},
        {{"/", upper}, refused},
        {{"/"}, refused},
    };
    int made = 0;
    for (const auto& [mounted, said] : cases) {
        QByteArray table;
        for (int id = 26; const Text& point : mounted)
            table += QByteArray::number(id++) + " 1 8:1 / " + point.toUtf8() + " rw,relatime - ext4 /dev/sda1 rw\n";
        here.folder.write("mountinfo", table);
        EXPECT_EQ(failure_of([&] { pqevback(here.ws); }), said) << mounted.join(' ').toStdString();
        made += said == "(no failure)";
        EXPECT_EQ(QDir{folder}.entryList(QDir::Files).size(), made) << mounted.join(' ').toStdString();
    }
}

TEST_F(Upkeep, AFolderOfCopiesThatCannotBeWrittenIsSaidToBeSo) {
    const Text folder = here.folder.path_of("copias");
    ASSERT_TRUE(QDir{}.mkpath(folder));
    std::filesystem::permissions(here.folder.path().toStdString(), std::filesystem::perms{0755});
    std::filesystem::permissions(folder.toStdString(), std::filesystem::perms{0555});
    const bool was_root = seteuid(65534) == 0;  // root may write anywhere
    const Text failure = failure_of([&] { pqevback(here.ws); });
    EXPECT_TRUE(!was_root || seteuid(getuid()) == 0);
    EXPECT_EQ(failure, "No se pudo crear la copia de seguridad en la carpeta " + folder +
                           ": no hay permiso para escribir en ella.");
}

}  // namespace
}  // namespace qev
