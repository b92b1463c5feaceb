// Long texts as lines.
#pragma once

#include <vector>

#include "platform/core/text.h"

namespace qev {

// Lines of at most `width` characters, cut at the text's own line breaks, then at blanks, and inside a word only when
// it is longer than a line. A blank text makes none.
std::vector<Text> wrap_lines(const Text& text, int width);

}  // namespace qev
