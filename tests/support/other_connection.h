// Another workstation's connection, or the server administrator's, straight through the database's own library: for
// the tests that play one.
#pragma once

#include <optional>

#include "platform/core/text.h"

struct pg_conn;
struct sqlite3;

namespace qev {

class Database;
class Settings;

// To a SQLite file, which must open.
class SqliteConnection {
public:
    explicit SqliteConnection(const Text& path);
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;
    ~SqliteConnection();

    // Runs the statement, and answers the first cell of its first row, blank when it has none; none when it fails.
    std::optional<Text> run(const Text& sql);

private:
    sqlite3* native_ = nullptr;
};

// To a database of the server, as its administrator, which must connect.
class ServerConnection {
public:
    explicit ServerConnection(const Text& database);
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;
    ~ServerConnection();

    // Runs the statement; a failure is refused in the server's words.
    void run(const Text& sql);

private:
    pg_conn* native_ = nullptr;
};

// Something that a statement of another workstation waits for on the server, for as long as the test holds it, however
// slow the machine:
//
//   ServerHold hold{database};
//   ... "UPDATE item SET global = 1 WHERE " + ServerHold::waited_for ...
//   hold.let_go();
//
// The statement keeps running meanwhile, rather than waiting for a lock, which the engine would take for a busy
// database and give up.
class ServerHold {
public:
    // A condition that is true, once the hold is let go.
    static constexpr const char* waited_for = "public.until_let_go()";

    explicit ServerHold(const Text& database);
    void let_go();

private:
    ServerConnection connection_;
};

// On the server's own database, as its administrator; a failure is refused in the server's words.
void run_on_server(const Text& sql);

// The role of the SQL console's selections, made as qev-setup has the server's administrator make it where the
// server's user is no superuser: the administrator makes the role that the set-up may not, and runs the statements
// that it tells, in the company's database.
void make_reader_role(Database& db, const Settings& settings);

}  // namespace qev
