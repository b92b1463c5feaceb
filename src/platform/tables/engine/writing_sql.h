// The statements that write single rows. Each refuses a value too wide for its field.
#pragma once

#include <span>

#include "platform/tables/engine/statement.h"

namespace qev::engine {

Statement insert_statement(const Dialect& dialect, const TableSchema& table, std::span<const void* const> rows);
// Reaches one row, or none when it is gone, even if nothing differs.
Statement update_statement(const Dialect& dialect, const TableSchema& table, const Values& before, const Values& after);

bool changes_key(const TableSchema& table, const Values& before, const Values& after);

}  // namespace qev::engine
