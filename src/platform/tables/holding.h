// A batch run that has some tables to itself.
#pragma once

#include <functional>

#include "platform/core/workstation.h"
#include "platform/tables/table.h"

namespace qev {

// All of `work` or nothing, once no other workstation holds a row of `tables`; meanwhile they hold none. It leaves the
// status line clear, unless the user left it with Esc and a yes, which the line still says.
void run_holding(Workstation& ws, std::initializer_list<const TableSchema*> tables, const std::function<void()>& work);

}  // namespace qev
