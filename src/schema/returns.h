// The social-security and statistics returns: the codes of the statistics-and-census returns.
#pragma once

#include "platform/tables/table.h"

namespace qev {

// A statistics-and-census code. Its description is kept in capitals, which the list's filter relies on.
struct Esce {
    int codeyc{};
    Text deseyc{};
};
extern const Table<Esce> esce;
// The table has the name ESCE already, and SQL gives tables and indexes one set of names.
inline constexpr Tag<Esce> ESCE1{"ESCE1"};  // key: codeyc

}  // namespace qev
