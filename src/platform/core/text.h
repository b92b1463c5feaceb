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

// The form in which a name is looked up, a character for a character: each letter up to Latin Extended-B in capitals
// and without its marks ("ñ" as "N", "ü" as "U", "ł" as "Ł"); "ß" and every other character as it is.
char32_t in_search_form(char32_t character);
Text in_search_form(const Text& text);
// Every character whose search form is `form`, which is one.
Text searched_as(QChar form);
// The test of a "::" filter of a name: as `contains`, but of both in search form, so that "perez" finds PÉREZ.
bool contains_name(const Text& name, const Text& filter);

}  // namespace qev
