// What can go wrong in a database, and how the user is told.
#pragma once

#include "platform/core/text.h"

namespace qev::engine {

// `stalled`: the server ended the session of a writer that had stood idle in the middle of its transaction.
// `several`: a text that is to be one statement holds more.
enum class Trouble {
    busy,
    duplicate,
    too_wide,
    overflow,
    disk_full,
    read_only,
    damaged,
    input_output,
    lost,
    stalled,
    several,
    other
};

// Whether the connection is gone after it.
inline bool ends_connection(Trouble trouble) {
    return trouble == Trouble::lost || trouble == Trouble::stalled;
}

// Another workstation is in the way. No std::exception, so that it passes the programs' handlers on its way to the
// retry.
struct Busy {};

inline constexpr char busy_message[] = "Base de datos ocupada por otro usuario. Reintentando... (Esc cancela)";

// A column's CHECK constraint is named this and the column.
inline constexpr char width_check_prefix[] = "width_of_";

// `detail` is the database's own message, in its own language: the person is told it only of a statement that he
// typed himself (`typed`), which it is about; else it is kept for the administrator.
[[noreturn]] void raise(Trouble trouble, const Text& detail, bool typed = false);
[[noreturn]] void refuse_too_wide(const Text& column);

}  // namespace qev::engine
