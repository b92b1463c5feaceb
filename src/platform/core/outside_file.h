// Files that come from outside the program: qev.ini, a menu file, a chosen statement, an imported file. Whoever can
// write one may put a pipe, a device or a huge file in its place, and a reader must neither wait for ever on it nor
// fill the memory with it.
#pragma once

#include <QFile>

#include "platform/core/text.h"

namespace qev {

// Opens `file` on `path` to read, without waiting. Refused by name when the file is missing, unreadable, no plain
// file (a folder, a pipe, a device), or one of the engine's files, as company_file_named_by tells them for the company
// in `folder`, which only the engine opens. `what` names it in the messages, as "el archivo del reloj".
void open_outside_file(QFile& file, const Text& folder, const Text& path, const Text& what);

// The refusal of a file that cannot be opened for the error `error` of its opening, by name and in words that say
// what is there: nothing, a link, a folder, a pipe or a device.
[[noreturn]] void refuse_opening(const Text& path, const Text& what, int error);
// The refusal of a file found to be no plain file.
[[noreturn]] void refuse_unlike_a_file(const Text& path, const Text& what);

// Every file from outside is text in UTF-8: a line that is not, as an editor saving in Latin-1 writes an accent, is
// refused by `refuse_line` rather than read garbled.
void require_utf8_line(QByteArrayView line, qint64 number, const Text& of);
// The refusal of line `number` of a file from outside, which `of` names as it follows "de" ("qev.ini", "el archivo
// del reloj"), for what is `wrong` with it.
[[noreturn]] void refuse_line(qint64 number, const Text& of, const Text& wrong);

// The whole of it, refused when it is longer than `most` bytes, before any of it is read.
QByteArray read_outside_file(const Text& folder, const Text& path, const Text& what, qint64 most);

}  // namespace qev
