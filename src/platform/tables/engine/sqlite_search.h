// The test of a "::" filter of a name on SQLite, which has no search form of its own: a function of each connection.
#pragma once

#include "platform/core/text.h"

struct sqlite3;

namespace qev::engine {

// Gives the connection the function search_form_contains(text, sought), 1 when the text in search form holds
// `sought`, which is in that form already. False only when SQLite has no memory left for it.
bool add_search_function(sqlite3* native);

// That function's test of a column, for a mark that stands for the text sought.
Text search_form_contains(const Text& column, const Text& mark);

}  // namespace qev::engine
