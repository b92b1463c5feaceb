// What the server's administrator does for the tests, as that of an office would: the office's own user, PGUSER, is no
// superuser (see scripts/with-postgres).
#pragma once

#include "platform/core/text.h"

struct pg_conn;

namespace qev {

class Database;
class Settings;

// Connected to a database of the server as its administrator, which must connect.
class ServerAdministrator {
public:
    explicit ServerAdministrator(const Text& database);
    ServerAdministrator(const ServerAdministrator&) = delete;
    ServerAdministrator& operator=(const ServerAdministrator&) = delete;
    ~ServerAdministrator();

    // Runs the statement; a failure is refused in the server's words.
    void run(const Text& sql);

private:
    pg_conn* native_ = nullptr;
};

// On the server's own database; a failure is refused in the server's words.
void run_as_server_administrator(const Text& sql);

// The role of the SQL console's selections, made as qev-setup has the server's administrator make it where the
// server's user is no superuser: the administrator makes the role that the set-up may not, and runs the statements
// that it tells, in the company's database.
void make_reader_role(Database& db, const Settings& settings);

}  // namespace qev
