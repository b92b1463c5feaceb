/*
 * Runs SQL over libpq with the administrator's rights and refuses failures in the server's words.
 * One connection to the database postgres serves the whole process, while a ServerAdministrator
 * opens its own to a named database and closes it at its end. make_reader_role uses both, since a
 * role belongs to the whole server and its grants to the company's database, and asks the
 * program's set-up again after each round.
 */
#include "support/server_administrator.h"

#include <libpq-fe.h>
#include <memory>

#include <QRegularExpression>

#include "platform/core/failure.h"
#include "platform/core/settings.h"
#include "platform/tables/database.h"

namespace qev {
namespace {

// The server's administrator, whom scripts/with-postgres names; PGUSER is the office's own user, no superuser.
PGconn* connected(const Text& database) {
    const QByteArray name = database.toUtf8(), administrator = qgetenv("QEV_SERVER_ADMIN");
    require(!administrator.isEmpty(), "No server's administrator; use scripts/with-postgres.");
    const char* const keys[] = {"dbname", "user", nullptr};
    const char* const values[] = {name.constData(), administrator.constData(), nullptr};
    // Host and port are not given, so libpq takes them from PGHOST and PGPORT or its defaults. The
    // 0 keeps `database` a plain name, not expanded as a connection string.
    PGconn* const connection = PQconnectdbParams(keys, values, 0);
    require(PQstatus(connection) == CONNECTION_OK,
            "No PostgreSQL server; use scripts/with-postgres. " + Text::fromUtf8(PQerrorMessage(connection)));
    PQsetNoticeProcessor(
        connection, [](void*, const char*) {}, nullptr);  // what the administrator's drop cascades to
    return connection;
}

void run_there(PGconn* connection, const Text& sql) {
    const std::unique_ptr<PGresult, decltype(&PQclear)> result{PQexec(connection, sql.toUtf8().constData()), &PQclear};
    const ExecStatusType status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        refuse(Text::fromUtf8(PQresultErrorMessage(result.get())).trimmed());
}

}  // namespace

ServerAdministrator::ServerAdministrator(const Text& database) : native_{connected(database)} {}

ServerAdministrator::~ServerAdministrator() {
    PQfinish(native_);
}

void ServerAdministrator::run(const Text& sql) {
    run_there(native_, sql);
}

void run_as_server_administrator(const Text& sql) {
    // Made at the first call and never closed, so databases can still be dropped as the program
    // ends.
    static PGconn* const server = connected("postgres");
    run_there(server, sql);
}

void make_reader_role(Database& db, const Settings& settings) {
    // Both patterns follow the set-up's Spanish messages word for word and must change with them.
    // From "ejecute en el servidor: GRANT a TO b, y vuelva a ejecutar qev-setup." `told` captures
    // "GRANT a TO b".
    static const QRegularExpression making{"Créelo en el servidor con: createuser (\\w+),"},
        told{"ejecute en el servidor: (.*), y vuelva a ejecutar qev-setup\\.$"};
    std::vector<Text> lines;
    try {
        lines = db.prepare_reader_role(settings);
    } catch (const Failure& failure) {
        const QRegularExpressionMatch found = making.match(failure.message());
        if (!found.hasMatch()) throw;
        // Roles are the whole server's, and another test may make the same one meanwhile.
        try {
            run_as_server_administrator("CREATE ROLE " + found.captured(1) + " LOGIN");
        } catch (const Failure&) {
        }
        // Should the role still not exist, this call meets the same refusal, so the failure passed
        // over above is not lost.
        lines = db.prepare_reader_role(settings);
    }
    // Grants of the whole server, which other tests may be running at the same moment, are tried again.
    ServerAdministrator company{settings.value("server/database")};
    for (int round = 0; !lines.empty() && round < 3; ++round) {
        for (const Text& line : lines) {
            if (const QRegularExpressionMatch found = told.match(line); found.hasMatch()) {
                try {
                    company.run(found.captured(1));
                } catch (const Failure&) {
                }
            }
        }
        lines = db.prepare_reader_role(settings);
    }
    // The message is built even when `lines` is empty, and front() of an empty vector is
    // undefined.
    require(lines.empty(), "The reader role is still not made: " + (lines.empty() ? Text{} : lines.front()));
}

}  // namespace qev
