// Text. Widths count characters (code points), and trailing blanks never matter.
#pragma once

#include <QString>

namespace qev {

using Text = QString;

int width_of(const Text& text);
bool is_blank(const Text& text);

Text without_trailing_blanks(const Text& text);
// The first `width` characters.
Text cut(const Text& text, int width);
// Filled with blanks up to `width`; a longer text is left whole.
Text padded_right(const Text& text, int width);
Text padded_left(const Text& text, int width);
// Ñ and accented letters included; the width never changes.
Text in_capitals(const Text& text);

// The test of a "::" filter: literal and case-sensitive. A blank filter is contained in everything.
bool contains(const Text& text, const Text& filter);

}  // namespace qev
