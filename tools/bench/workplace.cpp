/*
 * Makes the scratch place of a bench and clears it away. SQLite needs only the temporary folder;
 * for PostgreSQL a database is also made on the server through psql, and a qev.ini in the folder
 * leads to it. An original is copied whole, as a file or as the new database's template.
 */
#include "workplace.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QUuid>

namespace qev::bench {
namespace {

// As the server's administrator, whom scripts/with-postgres names: the office's user may make no database.
bool run_on_server(const Text& statement) {
    // An exit code other than 0 gives false, and so does a psql that can't be started. The
    // connection is to "postgres", since a database can't be dropped from within itself.
    return QProcess::execute("psql",
                             {"-Xq", "-U", qEnvironmentVariable("QEV_SERVER_ADMIN"), "-c", statement, "postgres"}) == 0;
}

// The fsync puts the cost of writing the copy here, not in whatever is timed next.
void copy_to_disk(const Text& original, const Text& copy) {
    QFile file{copy};
    require(QFile::copy(original, copy) && file.open(QFile::ReadOnly) && fsync(file.handle()) == 0,
            "Cannot write " + copy);
}

}  // namespace

// Beside the program, since the system's temporary folder may be in memory, where a commit costs nothing.
Workplace::Workplace(Engine engine, const Workplace* original)
    : folder_{QCoreApplication::applicationDirPath() + "/bench-XXXXXX"} {
    require(folder_.isValid(), folder_.errorString());
    if (engine == Engine::sqlite) {
        if (original) copy_to_disk(original->folder_.filePath("qev.sqlite"), folder_.filePath("qev.sqlite"));
        return;
    }
    const Text name = "qev_bench_" + QUuid::createUuid().toString(QUuid::Id128);
    // PostgreSQL refuses a template that has other sessions, so the original must have no open
    // connection by now.
    const Text model = original ? original->server_database_ : "template0";
    require(run_on_server(Text{"CREATE DATABASE %1 OWNER %2 TEMPLATE %3 STRATEGY FILE_COPY"}.arg(
                name, qEnvironmentVariable("PGUSER"), model)),
            "No PostgreSQL server; use scripts/bench");
    server_database_ = name;
    const Text settings = Text{"[server]\nhost=%1\nport=%2\nuser=%3\ndatabase=%4\n"}.arg(
        qEnvironmentVariable("PGHOST"), qEnvironmentVariable("PGPORT", "5432"), qEnvironmentVariable("PGUSER"), name);
    QFile file{folder_.filePath("qev.ini")};
    if (!file.open(QFile::WriteOnly) || file.write(settings.toUtf8()) < 0) refuse(file.errorString());
}

Workplace::~Workplace() {
    // FORCE ends the sessions still connected, which would otherwise make the drop fail.
    if (!server_database_.isEmpty()) run_on_server("DROP DATABASE " + server_database_ + " WITH (FORCE)");
}

}  // namespace qev::bench
