// The statements of a walk.
#pragma once

#include "platform/tables/engine/statement.h"
#include "platform/tables/walk.h"

namespace qev::engine {

// A column by which rows are ordered, and its place among the cells of a fetched row.
struct OrderColumn {
    const char* name;
    FieldType type;
    int cell;
};

// The index's fields, and then whatever tells equal rows apart.
std::vector<OrderColumn> total_order(const TableSchema& table, const Index& index);
// The number of cells of a fetched row.
int cell_count(const TableSchema& table);

// Appends " WHERE ...". A `position`, in the total order, leaves only the rows that the walk meets after it.
void append_where(Statement& statement, const Dialect& dialect, const Selection& selection,
                  const Values& position = {});

Statement fetch_statement(const Dialect& dialect, const Selection& selection, int limit, const Values& position = {});

}  // namespace qev::engine
