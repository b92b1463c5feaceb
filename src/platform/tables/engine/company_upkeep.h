// What the upkeep of a company does in each engine's own way: its backup, and the role of the selections of whoever
// may only read.
#pragma once

#include <vector>

#include "platform/core/settings.h"
#include "platform/tables/engine/transactions.h"
#include "platform/tables/table.h"

namespace qev::engine {

class CompanyUpkeep {
public:
    virtual ~CompanyUpkeep() = default;

    // Copies the whole company as of one moment into the file `path`, new or empty, outside any transaction, and
    // reads the copy back whole: answers what is wrong with it, blank when it holds every one of `tables`. A copy that
    // is wrong, or was never made, is left for the caller to delete; a database found damaged meanwhile is refused as
    // such.
    virtual Text back_up(Transactions& transactions, const Settings& settings, const Text& path,
                         const std::vector<const TableSchema*>& tables) = 0;
    // Database::reader_role and Database::prepare_reader_role.
    virtual Text reader_role(Transactions& transactions, const Settings& settings) = 0;
    virtual std::vector<Text> prepare_reader_role(Transactions& transactions, const Settings& settings) = 0;
};

// A company in a file of this machine takes no statements typed by a person.
inline constexpr char typed_statements_need_a_server[] =
    "La ejecución de sentencias de SQL está implementada en la versión C/S";

// A server's, for open_postgresql.
std::unique_ptr<CompanyUpkeep> server_upkeep(Ui& ui);
// A file's, for open_sqlite, through its connection.
std::unique_ptr<CompanyUpkeep> file_upkeep(Connection& connection);

}  // namespace qev::engine
