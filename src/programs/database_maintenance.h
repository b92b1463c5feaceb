// The utilities that look after the database: its structure, its indexes, redundant copies, statements typed by the
// administrator, a look at any table, a terminal and backups.
#pragma once

#include "platform/core/program.h"

namespace qev {

// Brings every stored table to its declaration, after a checked backup.
inline constexpr Program<void()> preorg{"preorg", ProgramKind::procedure};

// The conversions: each copies the rows of its table, in key order, into the table reorg and its number in four
// digits, which the upgrade has made with the declared layout. A field of the same name carries over; an added one
// stays blank. Run only by the upgrade.
inline constexpr Program<void()> c1{"c1", ProgramKind::procedure, false};
inline constexpr Program<void()> c2{"c2", ProgramKind::procedure, false};
inline constexpr Program<void()> c3{"c3", ProgramKind::procedure, false};
inline constexpr Program<void()> c6{"c6", ProgramKind::procedure, false};
inline constexpr Program<void()> c26{"c26", ProgramKind::procedure, false};
inline constexpr Program<void()> c28{"c28", ProgramKind::procedure, false};
inline constexpr Program<void()> c34{"c34", ProgramKind::procedure, false};
inline constexpr Program<void()> c53{"c53", ProgramKind::procedure, false};
inline constexpr Program<void()> c94{"c94", ProgramKind::procedure, false};
inline constexpr Program<void()> c122{"c122", ProgramKind::procedure, false};
inline constexpr Program<void()> c137{"c137", ProgramKind::procedure, false};
inline constexpr Program<void()> c141{"c141", ProgramKind::procedure, false};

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
