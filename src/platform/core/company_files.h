// The files of a company's folder that hold its data or order its workstations' writing and reading.
//
// Those of the database's engine only it opens. SQLite's locks on the database, its log and the log's index are record
// locks of the process: closing any descriptor of one of these files, opened for whatever reason, drops every lock
// that the process holds on it, and the next workstation then takes itself for the last one and empties the log that
// this one still reads through. The record locks and the writers' line on qev.locks and qev.turn belong to the
// engine's own opening of each, which no other descriptor lets go; but a file written in their place would be
// data lost, or a line broken. So nothing else in the program lists them, looks into them or opens them.
#pragma once

#include "platform/core/text.h"

namespace qev {

inline constexpr char company_database_file[] = "qev.sqlite";
// SQLite names them after the database.
inline constexpr char company_log_file[] = "qev.sqlite-wal";
inline constexpr char company_log_index_file[] = "qev.sqlite-shm";
inline constexpr char company_journal_file[] = "qev.sqlite-journal";
inline constexpr char company_locks_file[] = "qev.locks";
inline constexpr char company_turn_file[] = "qev.turn";
inline constexpr char company_settings_file[] = "qev.ini";

// The engine's files are nobody else's on any road; qev.ini is the program's to read, and nobody's to write over.
enum class CompanyFiles { engine, with_settings };

// Which of the company's files `path` names: its name, or blank for none. The database with its log, the log's index
// or its rollback journal, the record locks and the writers' turn, and qev.ini where `which` says. A path names one
// by its own name or by the name that its links lead to, a link to one not made yet included, in any folder; or by
// identity, as a second name of one of those in the company's `folder` or in the folder that the path lands in.
// Nothing is opened to tell.
Text company_file_named_by(const Text& folder, const Text& path, CompanyFiles which);

// Made for the company, a file or a folder serves whoever `model` serves: it takes its permissions and, where this user
// belongs to it, its group. Those who share the company's folder are often a group of users, each with a group of his
// own first, and a umask that would leave the others out.
void serve_as(const Text& made, const Text& model);

}  // namespace qev
