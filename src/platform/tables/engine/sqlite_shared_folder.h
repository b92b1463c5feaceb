// A company's folder that a group of the machine's users shares.
//
// Each member's first group is often a group of his own. The log, its index and the rollback journal, which SQLite
// makes beside qev.sqlite, and qev.locks and qev.turn, which the program makes, are deleted with every workstation
// closed (by a restore, or by the sqlite3 tool when it is the last to close) and made again by whoever opens first:
// made with his own group, or with the permissions that his umask leaves, they would shut every other member out. So
// each, as it is made, takes the group and the permissions of qev.sqlite, where its maker belongs to that group, as
// SQLite gives them by itself only when run by root. A member refused all the same, by files made otherwise, is told
// which they are, whose, and what to run.
#pragma once

#include <sys/types.h>

#include "platform/core/text.h"

namespace qev::engine {

// As open(2). A file that this call makes takes the group and the permissions of `database`.
int open_serving_as(const char* path, int flags, mode_t mode, const char* database);

// Before the first connection of the process opens; again, it does nothing. From then on, each file that SQLite makes
// for a database (its log, the log's index, its journal) serves as the database does. False when this SQLite lets no
// system call be replaced.
bool make_sqlite_files_serve_as_their_database();

// What keeps this user from writing the company of `folder`: the folder, or qev.sqlite, or the files made beside it,
// whose each is, and what to run or whom to ask.
Text what_shuts_out_this_user(const Text& folder);

// ReadOnly, saying what shuts this user out.
[[noreturn]] void refuse_read_only(const Text& folder);

}  // namespace qev::engine
