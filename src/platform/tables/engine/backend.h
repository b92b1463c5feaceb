// The two databases, opened.
#pragma once

#include "platform/core/settings.h"
#include "platform/tables/database.h"
#include "platform/tables/engine/company_upkeep.h"
#include "platform/tables/engine/connection.h"
#include "platform/tables/engine/locks.h"
#include "platform/tables/table.h"

namespace qev::engine {

struct Backend {
    std::unique_ptr<Connection> connection;
    std::unique_ptr<LockBoard> lock_board;
    std::unique_ptr<WritersTurn> writers_turn;
    std::unique_ptr<CompanyUpkeep> upkeep;
};

enum class IfMissing { fail, create };

bool has_sqlite_file(const Settings& settings);
// `file_system_of`, when given, tells the kind of the folder's file system in place of the system, and
// `compiled_with` whether the SQLite library was built with a compile option in place of the library.
Backend open_sqlite(Ui& ui, const Settings& settings, IfMissing if_missing,
                    const std::function<std::pair<long, Text>(const Text& folder)>& file_system_of = {},
                    const std::function<bool(const char* option)>& compiled_with = {});
// `application` names the connection among the server's sessions.
Backend open_postgresql(Ui& ui, const Settings& settings, const Text& application = "qev");

// Of a copy of the SQLite database: whether it opens, is sound and holds every one of `tables`. Blank when it does.
Text fault_of_sqlite_copy(const Text& path, const std::vector<const TableSchema*>& tables);

}  // namespace qev::engine
