#include "support/other_connection.h"

#include <libpq-fe.h>
#include <memory>
#include <sqlite3.h>

#include <QRegularExpression>

#include "platform/core/failure.h"
#include "platform/core/settings.h"
#include "platform/tables/database.h"
#include "platform/tables/engine/sqlite_descriptions.h"

namespace qev {

SqliteConnection::SqliteConnection(const Text& path) {
    // As another workstation's, and whichever opens first.
    engine::hold_sqlite_locks_on_own_descriptions();
    const bool opened =
        sqlite3_open_v2(path.toUtf8().constData(), &native_, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    require(opened, "Cannot open " + path);
}

SqliteConnection::~SqliteConnection() {
    sqlite3_close_v2(native_);
}

std::optional<Text> SqliteConnection::run(const Text& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(native_, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        return std::nullopt;
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizing{statement, &sqlite3_finalize};
    int stepped = sqlite3_step(statement);
    Text first;
    if (stepped == SQLITE_ROW && sqlite3_column_count(statement) > 0)
        first = Text::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    while (stepped == SQLITE_ROW) stepped = sqlite3_step(statement);
    return stepped == SQLITE_DONE ? std::optional{first} : std::nullopt;
}

namespace {

// The server's administrator, whom scripts/with-postgres names; PGUSER is the office's own user, no superuser.
PGconn* connected(const Text& database) {
    const QByteArray name = database.toUtf8(), administrator = qgetenv("QEV_SERVER_ADMIN");
    require(!administrator.isEmpty(), "No server's administrator; use scripts/with-postgres.");
    const char* const keys[] = {"dbname", "user", nullptr};
    const char* const values[] = {name.constData(), administrator.constData(), nullptr};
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

ServerConnection::ServerConnection(const Text& database) : native_{connected(database)} {}

ServerConnection::~ServerConnection() {
    PQfinish(native_);
}

void ServerConnection::run(const Text& sql) {
    run_there(native_, sql);
}

// The engine takes no advisory lock of two numbers.
ServerHold::ServerHold(const Text& database) : connection_{database} {
    connection_.run(
        "CREATE OR REPLACE FUNCTION public.until_let_go() RETURNS boolean LANGUAGE plpgsql AS $$ BEGIN"
        " WHILE NOT pg_try_advisory_xact_lock_shared(1, 1) LOOP PERFORM pg_sleep(0.01); END LOOP; RETURN true; END $$");
    connection_.run("SELECT pg_advisory_lock(1, 1)");
}

void ServerHold::let_go() {
    connection_.run("SELECT pg_advisory_unlock_all()");
}

void run_on_server(const Text& sql) {
    static PGconn* const server = connected("postgres");
    run_there(server, sql);
}

void make_reader_role(Database& db, const Settings& settings) {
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
            run_on_server("CREATE ROLE " + found.captured(1) + " LOGIN");
        } catch (const Failure&) {
        }
        lines = db.prepare_reader_role(settings);
    }
    // Grants of the whole server, which other tests may be running at the same moment, are tried again.
    ServerConnection company{settings.value("server/database")};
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
    require(lines.empty(), "The reader role is still not made: " + (lines.empty() ? Text{} : lines.front()));
}

}  // namespace qev
