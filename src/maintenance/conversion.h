// What the conversions share.
#pragma once

#include "platform/core/workstation.h"
#include "platform/tables/table.h"

namespace qev {

// The table into which the upgrade rebuilds `table`: reorg and its number in four digits.
Text reorg_name(const TableSchema& table);

// Copies the rows of `table` into its reorg table, which must exist.
void convert(Workstation& ws, const TableSchema& table);

}  // namespace qev
