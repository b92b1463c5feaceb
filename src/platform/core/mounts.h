// The system's tables of mounts: what is mounted now (/proc/self/mountinfo), and what should be (/etc/fstab).
#pragma once

#include "platform/core/text.h"

namespace qev {

// The deepest mount point that `expected` (a table such as /etc/fstab) names for `folder`, the folder itself or one
// that holds it, when `mounted` (a table such as /proc/self/mountinfo) does not have it: the disk is not there, and
// the folder is one of the local disk's. Blank when that point is mounted, whatever is not above it (a disk mounted
// below a listed point holds the folder all the same), when none is named, or when a table cannot be read.
Text missing_mount_of(const Text& folder, const Text& mounted, const Text& expected);

}  // namespace qev
