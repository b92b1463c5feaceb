// The utilities that look after the database: its structure, its indexes, redundant copies, statements typed by the
// administrator, a look at any table, a terminal and backups.
#pragma once

#include "platform/core/program.h"

namespace qev {

// Brings every stored table to its declaration, after a checked backup.
inline constexpr Program<void()> preorg{"preorg", ProgramKind::procedure};

// Checks the database and rebuilds its indexes; the flag is handed on unread.
inline constexpr Program<void(bool flag)> chkindx{"chkindx", ProgramKind::procedure};

// Gives every liquidated salary line the copies of its item's fields.
inline constexpr Program<void()> reload_item_redundancy{"reload_item_redundancy", ProgramKind::procedure, false};

// Asks, and on yes runs reload_item_redundancy.
inline constexpr Program<void()> precarga{"precarga", ProgramKind::procedure};

// Whether the company is a file of this machine, which has no server to send statements to.
inline constexpr Program<void(bool& is_file)> isdbf{"isdbf", ProgramKind::procedure, false};

// Runs one statement typed or read from a file.
inline constexpr Program<void()> wsql{"wsql", ProgramKind::panel};

// Asks for the name of a table to look at.
inline constexpr Program<void()> wbrowse{"wbrowse", ProgramKind::panel};

// Shows the rows of a declared table, read-only.
inline constexpr Program<void(Text& table)> xbrowse{"xbrowse", ProgramKind::panel, false};

// The desktop's terminal, in the working folder.
inline constexpr Program<void()> dosshell{"dosshell", ProgramKind::procedure};

// Back up the whole company, and check the copy.
inline constexpr Program<void()> pqevback{"pqevback", ProgramKind::procedure};
inline constexpr Program<void()> psueback{"psueback", ProgramKind::procedure};

}  // namespace qev
