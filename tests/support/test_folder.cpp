/*
 * Gives a test a temporary folder with its own database: the file qev.sqlite, or a server database
 * that its qev.ini names. The declared tables are made once, in the folder that model() holds, and
 * other folders copy that one's database. Whether `server_database_` is set decides in
 * copy_tables, open and fold_log_into_file which engine is served, and the server database is
 * dropped with its TestFolder.
 */
#include "support/test_folder.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUuid>

#include "platform/core/settings.h"
#include "support/other_connection.h"
#include "support/scripted_ui.h"
#include "support/server_administrator.h"

namespace qev {
namespace {

Text folder_pattern() {
    const Text memory = "/dev/shm";
    return (QFileInfo{memory}.isWritable() ? memory : QDir::tempPath()) + "/qev-test-XXXXXX";
}

}  // namespace

// A whole database rather than a schema, so that tests that run side by side share no advisory locks. The server's
// administrator makes it, for the office's user to own, as an office's is made.
class TestFolder::ServerDatabase {
public:
    explicit ServerDatabase(const Text& original) {
        // The names go in unquoted, which the new one's lower-case hexadecimal allows; its 9 + 32
        // = 41 characters are within the server's usual limit of 63. PostgreSQL copies no template
        // to which another session is connected, so the original must have no connection open.
        run_as_server_administrator(
            Text{"CREATE DATABASE %1 OWNER %2 TEMPLATE %3"}.arg(name, qEnvironmentVariable("PGUSER"), original));
    }
    ~ServerDatabase() {
        // FORCE ends sessions that are still connected. A failure is noted as the test's, since a
        // throw out of a destructor would end the program.
        EXPECT_NO_THROW(run_as_server_administrator(Text{"DROP DATABASE IF EXISTS %1 WITH (FORCE)"}.arg(name)));
    }

    QByteArray settings() const {
        return "[server]\nhost=" + qgetenv("PGHOST") + "\nport=" + qEnvironmentVariable("PGPORT", "5432").toUtf8() +
               "\ndatabase=" + name.toUtf8() + "\nuser=" + qgetenv("PGUSER") + '\n';
    }

    const Text name = "qev_test_" + QUuid::createUuid().toString(QUuid::Id128);
};

bool testing_on_postgresql() {
    const Text engine = qEnvironmentVariable("QEV_TEST_ENGINE", "sqlite");
    require(engine == "sqlite" || engine == "postgresql", "QEV_TEST_ENGINE must be sqlite or postgresql");
    return engine == "postgresql";
}

TestFolder::TestFolder(Tables tables) : folder_{folder_pattern()} {
    require(folder_.isValid(), folder_.errorString());
    if (tables == Tables::all_declared) {
        copy_tables(model());
    } else if (testing_on_postgresql()) {
        create_server_database("template0");
    }
}

TestFolder::TestFolder(const TestFolder& original) : folder_{folder_pattern()} {
    require(folder_.isValid(), folder_.errorString());
    copy_tables(original);
}

TestFolder::TestFolder(const Text& named) : folder_{folder_pattern()}, path_{folder_.filePath(named)} {
    require(folder_.isValid() && QDir{}.mkpath(path_), folder_.errorString());
    copy_tables(model());
}

void TestFolder::copy_tables(const TestFolder& original) {
    if (original.server_database_) return create_server_database(original.server_database_->name);
    // The file alone is copied: what is still in the original's log stays behind unless
    // fold_log_into_file has run.
    write("qev.sqlite", original.read("qev.sqlite"));
}

void TestFolder::create_server_database(const Text& original) {
    server_database_ = std::make_unique<ServerDatabase>(original);
    write("qev.ini", server_database_->settings());
}

// Stands here because unique_ptr needs the whole of ServerDatabase to destroy it.
TestFolder::~TestFolder() = default;

// The tables are created once in each test program, and copied for each test.
const TestFolder& TestFolder::model() {
    static std::unique_ptr<TestFolder> folder;
    if (!folder) {
        // Tables::none is needed, as all_declared would call model() from within itself. `folder`
        // is set once the tables are there, so after a failure the next call starts afresh.
        auto fresh = std::make_unique<TestFolder>(Tables::none);
        fresh->create_tables();
        folder = std::move(fresh);
        qAddPostRoutine([] { folder.reset(); });  // while Qt is still up
    }
    return *folder;
}

void TestFolder::create_tables() const {
    ScriptedUi ui;
    Database db{ui};
    open(db);
    db.create_missing(declared_tables());
}

void TestFolder::write(const Text& name, const QByteArray& contents) const {
    QFile file{path_of(name)};
    require(file.open(QFile::WriteOnly) && file.write(contents) == contents.size(), "Cannot write " + name);
}

QByteArray TestFolder::read(const Text& name) const {
    QFile file{path_of(name)};
    require(file.open(QFile::ReadOnly), "Cannot read " + name);
    return file.readAll();
}

void TestFolder::open(Database& db) const {
    const Settings settings{path()};
    if (server_database_) {
        db.connect(settings);
    } else {
        db.create_local(settings);
    }
}

void TestFolder::fold_log_into_file() const {
    if (server_database_) return;
    require(SqliteConnection{path_of("qev.sqlite")}.run("PRAGMA wal_checkpoint(TRUNCATE)") == "0",
            "The log was not copied whole into qev.sqlite");
}

void TestFolder::commit_and_die(const QStringList& statements) const {
    // SQLite folds a write-ahead log into the file when the last connection closes; SIGKILL runs
    // no destructor, so the commits stay in the log. The child opens its own connection, as one
    // must not be carried across a fork.
    const pid_t child = fork();
    require(child >= 0, "Cannot start a process");
    if (child == 0) {
        SqliteConnection killed{path_of("qev.sqlite")};
        bool done = true;
        for (const Text& statement : statements) done = done && killed.run(statement).has_value();
        if (done) std::raise(SIGKILL);
        // Reached when a statement fails. _exit skips the static destructors copied from the
        // parent, which would remove the model's folder, and the parent then finds no signal in
        // the status.
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    require(waitpid(child, &status, 0) == child && WIFSIGNALED(status), "The statements failed");
}

}  // namespace qev
