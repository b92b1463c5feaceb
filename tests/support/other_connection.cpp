/*
 * Runs raw SQL beside the program's own connections. SqliteConnection wraps one SQLite handle for
 * its lifetime; ServerHold takes an advisory lock in its constructor, and until_let_go() polls for
 * that lock until let_go() gives it up.
 */
#include "support/other_connection.h"

#include <memory>
#include <sqlite3.h>

#include "platform/core/failure.h"
#include "platform/tables/engine/sqlite_descriptions.h"

namespace qev {

SqliteConnection::SqliteConnection(const Text& path) {
    // As another workstation's, and whichever opens first.
    engine::hold_sqlite_locks_on_own_descriptions();
    // Without the create flag, a missing file is an error and not a new, empty database.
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
    // The rows after the first are stepped through too, so that a statement failing on a later row
    // answers none and not its first cell.
    int stepped = sqlite3_step(statement);
    Text first;
    if (stepped == SQLITE_ROW && sqlite3_column_count(statement) > 0)
        first = Text::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    while (stepped == SQLITE_ROW) stepped = sqlite3_step(statement);
    return stepped == SQLITE_DONE ? std::optional{first} : std::nullopt;
}

// The engine takes no advisory lock of two numbers.
ServerHold::ServerHold(const Text& database) : connection_{database} {
    connection_.run(
        "CREATE OR REPLACE FUNCTION public.until_let_go() RETURNS boolean LANGUAGE plpgsql AS $$ BEGIN"
        " WHILE NOT pg_try_advisory_xact_lock_shared(1, 1) LOOP PERFORM pg_sleep(0.01); END LOOP; RETURN true; END $$");
    // Exclusive, so the shared tries of the function fail while it is held; once it is released,
    // several waiting statements can pass together.
    connection_.run("SELECT pg_advisory_lock(1, 1)");
}

void ServerHold::let_go() {
    connection_.run("SELECT pg_advisory_unlock_all()");
}

}  // namespace qev
