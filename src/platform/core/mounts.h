// The system's tables of mounts: what is mounted now (/proc/self/mountinfo), and what should be (/etc/fstab).
#pragma once

#include "platform/core/text.h"

namespace qev {

// The mount point that `expected` (a table such as /etc/fstab) names for `folder`, the folder itself or one that
// holds it, and that `mounted` (a table such as /proc/self/mountinfo) does not have: the disk is not there, and the
// folder is one of the local disk's. Blank when every mount point that holds the folder is mounted, or a table cannot
// be read.
Text missing_mount_of(const Text& folder, const Text& mounted, const Text& expected);

}  // namespace qev
