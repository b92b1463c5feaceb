// What a company's folder must be for SQLite to keep its promises in it. Checked before the engine opens anything
// there, so that a refusal leaves nothing behind.
#pragma once

#include <functional>
#include <utility>

#include "platform/core/text.h"

namespace qev::engine {

// The kind of the file system that holds `folder`: statfs's number for it, and the subtype of a FUSE one as the mount
// table gives it after "fuse.". 0 when statfs cannot say, which the opening of the database says then.
std::pair<long, Text> file_system_of(const Text& folder);
// Refuses, by name, a folder on a file system of the network, `kind` being what file_system_of says of it. The log's
// index is memory shared through a file, which such a file system does not share between machines, and its record
// locks may not hold there either.
void require_local_folder(const Text& folder, const std::pair<long, Text>& kind);
// The name of the network file system of the kind that statfs calls `type`, with `subtype` that of a FUSE one as the
// mount table gives it after "fuse.". Blank for one of this machine's own.
Text network_file_system(long type, const Text& subtype);

// Refuses, by name, the database of the company in `folder`, or its rollback journal, log or log index, that is a link,
// a folder, a pipe or a device, and too few free file handles for the database's files.
void require_usable_side_files(const Text& folder);

// SQLite reads any log that it finds beside the database, whosever it is, and cannot tell. So each copy of the company
// carries a mark in its file's header, as the application's number ("QEVC", 1363498563), that says that it has never
// been opened as the company: a file with that mark beside a log that holds anything was put back in place of the
// company's file, and the log is the file's that it replaced.
//
// Marks the SQLite copy at `path`, which nobody has open, in the file itself.
void mark_as_copy(const Text& path);

// The start of a database's header as it stands in the file itself, whatever SQLite's view of its first page, which
// the log may hold.
struct DatabaseHeader {
    // Whether it begins as SQLite's does: a file emptied, or being written from its start, does not.
    bool sqlite;
    bool marked;
};
DatabaseHeader header_of(int descriptor);

// What the opening's look found of the database's file.
enum class FileAsFound {
    // The company's file, or a copy put back, taken as the company's from now on.
    usable,
    // A copy put back, opened by whoever may not write it: it keeps the mark.
    keeping_the_mark,
    // Shorter than a header, beside a log that holds something or an index in use, or once the file was seen written
    // over: a copy being written over it, which cp and a shell's > empty first. Read now, it would look damaged, or
    // empty, and SQLite would delete the log beside it.
    being_written,
};
// Takes the database of the company in `folder` that bears the mark as the company's file from now on, clearing the
// mark in the file itself, before SQLite opens it and writes anything into its log, so that no log of its own is ever
// left beside a file that bears the mark; or refuses it, naming the files to delete, beside a log that holds anything,
// or a log's index that a workstation uses, which are the replaced file's. Looked at after require_usable_side_files;
// `written_over` once an opening found the file written over since its look. `between_the_looks`, where given, runs
// after the looks at the log and its index and before the look at the mark, so that a test can open the copy
// meanwhile.
FileAsFound accept_copy_put_back(const Text& folder, bool written_over = false,
                                 const std::function<void()>& between_the_looks = {});

}  // namespace qev::engine
