// Another workstation's connection, straight through the database's own library: for the tests that play one.
#pragma once

#include <optional>

#include "platform/core/text.h"
#include "support/server_administrator.h"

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
    ServerAdministrator connection_;
};

}  // namespace qev
