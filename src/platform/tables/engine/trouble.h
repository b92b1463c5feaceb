// What can go wrong in a database, and how the user is told.
#pragma once

#include <functional>

#include "platform/core/ui.h"

namespace qev::engine {

enum class Trouble { busy, duplicate, too_wide, overflow, disk_full, read_only, damaged, input_output, lost, other };

// Another workstation is in the way. No std::exception, so that it passes the programs' handlers on its way to the
// retry.
struct Busy {};

// Tells the user that the database is busy, and pauses. Esc throws Cancelled.
void handle_run_error(Ui& ui);
void retry_while_busy(Ui& ui, const std::function<void()>& work);

// A column's CHECK constraint is named this and the column.
inline constexpr char width_check_prefix[] = "width_of_";

// `detail` is the database's own message.
[[noreturn]] void raise(Trouble trouble, const Text& detail);
[[noreturn]] void refuse_too_wide(const Text& column);

}  // namespace qev::engine
