// What a company's folder must be for SQLite to keep its promises in it. Checked before the engine opens anything
// there, so that a refusal leaves nothing behind.
#pragma once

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

}  // namespace qev::engine
