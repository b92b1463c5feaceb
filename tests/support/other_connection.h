// Another workstation's connection, or the server administrator's, straight through the database's own library: for
// the tests that play one.
#pragma once

#include <optional>

#include "platform/core/text.h"

struct pg_conn;
struct sqlite3;

namespace qev {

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

// On the server's own database, as its administrator; a failure is refused in the server's words.
void run_on_server(const Text& sql);

}  // namespace qev
