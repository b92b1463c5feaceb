// The files of a company's folder that hold its data or order its workstations' writing and reading.
#pragma once

#include "platform/core/text.h"

namespace qev {

// Which of them `path` would write, by its own name or through a link, a link to one not made yet included: its name,
// or blank for none.
Text company_file_written_by(const Text& folder, const Text& path);

}  // namespace qev
