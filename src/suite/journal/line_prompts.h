// The prompts of an entry line's references that take two cells. Leaving one without a choice changes nothing.
#pragma once

#include "platform/core/workstation.h"
#include "schema/journal.h"

namespace qev::suite {

void choose_section(Workstation& ws, Linast& line);
void choose_folder(Workstation& ws, Linast& line);

}  // namespace qev::suite
