// The descriptions of the company's files through which SQLite holds its locks on them.
//
// A classic record lock belongs to the process and the file: closing any descriptor of the file, anywhere in the
// process (a dialog that looks into it, a library), drops every one that the process holds on it, and the next
// workstation would then take itself for the last and empty the log under this one. So every lock that SQLite takes
// goes, through the system calls that its unix layer lets a program replace, to one open file description of that
// file that the engine opened for itself, as an open file description lock: only the closing of that description
// lets it go, and it still conflicts with the classic locks of other processes, the sqlite3 tool's among them. SQLite
// keeps one lock state for each file for the whole process, so one description for each file keeps its meaning; the
// description is closed once SQLite has closed every descriptor that locked through it.
//
// A program that the workstation starts holds none of them: the descriptions are closed on exec, and in the child of
// a fork, which inherits no classic lock either.
#pragma once

#include <functional>

namespace qev::engine {

// Before the first connection of the process opens; again, it does nothing. False when this SQLite lets no system call
// be replaced.
bool hold_sqlite_locks_on_own_descriptions();

// Whether this SQLite would wait for a lock in fcntl itself (F_SETLKW), as one built with SQLITE_ENABLE_SETLK_TIMEOUT
// does: such a lock is the process's, on SQLite's own descriptor, and passes by the descriptions. `compiled_with`
// answers whether the library was built with an option; blank, the library says.
bool sqlite_waits_for_its_locks(const std::function<bool(const char* option)>& compiled_with = {});

}  // namespace qev::engine
