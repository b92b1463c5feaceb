// A field that holds a posting code.
#pragma once

#include "platform/screens/field.h"

namespace qev {

// Gives `field` the prompt of posting codes, refuses a code that is missing or has lost its heading, and adds the
// heading's name after it. A code below 1 is refused last, with `out_of_range`. Given `heading_label`, the heading's
// code stands before its name.
void take_account(Screen& screen, Field& field, const Text& name_label, const Text& out_of_range,
                  const Text& heading_label = {});

}  // namespace qev
