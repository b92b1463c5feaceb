// What the prompts over the sectors and the sections of one premises have in common.
#pragma once

#include "platform/screens/screen.h"

namespace qev {

// The premises that the list is about, with its name, which is that of its branch.
void show_premises(Screen& prompt, int& premises, Text label);

}  // namespace qev
