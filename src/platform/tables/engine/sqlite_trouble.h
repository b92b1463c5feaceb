// What went wrong in SQLite, as the program's trouble; and what its check found, in the program's words.
#pragma once

#include <sqlite3.h>

#include <QStringList>

#include "platform/tables/engine/trouble.h"

namespace qev::engine {

// By the primary result code of `code`, an extended one, and by the message where that alone does not tell.
Trouble diagnose(int code, const Text& message);

// Which table, which index, which page, as the check of the file `native` found. The same finding told of many rows or
// cells of one page is told once.
QStringList findings_said(const QStringList& findings, sqlite3* native);

}  // namespace qev::engine
