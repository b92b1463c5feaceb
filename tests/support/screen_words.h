// What the tests of screens compare with: the rows of a grid, and the boxes that every form shares.
#pragma once

#include "support/clerk.h"

namespace qev {

using Row = Clerk::Row;
using Rows = std::vector<Row>;

inline constexpr auto really_delete = "Realmente desea eliminar estos datos? ";

inline Text in_use(const Text& where) {
    return "Eliminacion invalida, hay informacion en " + where + ' ';
}

}  // namespace qev
