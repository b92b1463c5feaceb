/*
 * Measures, cuts and pads text by code point, where QString itself counts UTF-16 units. The width,
 * the cut and both paddings rest on one test that recognises the second half of a surrogate pair.
 * No function changes its argument; each returns a new text or an answer.
 */
#include "platform/core/text.h"

#include <algorithm>

namespace qev {
namespace {

// Whether the UTF-16 unit at `index` only completes the character before it.
bool continues_a_character(const Text& text, qsizetype index) {
    return index > 0 && text[index].isLowSurrogate() && text[index - 1].isHighSurrogate();
}

Text blanks_to_fill(const Text& text, int width) {
    return Text(std::max(0, width - width_of(text)), u' ');
}

}  // namespace

int width_of(const Text& text) {
    int width = 0;
    for (qsizetype index = 0; index < text.size(); ++index) width += !continues_a_character(text, index);
    return width;
}

bool is_blank(const Text& text) {
    return std::ranges::all_of(text, [](QChar unit) { return unit == u' '; });
}

Text without_trailing_blanks(const Text& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ') --end;
    return text.left(end);
}

Text cut(const Text& text, int width) {
    // Units are never fewer than characters, so a text this short needs no counting.
    if (text.size() <= width) return text;
    qsizetype end = 0;
    for (; end < text.size(); ++end) {
        // A completing unit costs no width, so no pair is split: a surrogate pair followed by AB,
        // cut at 2, keeps three units.
        if (!continues_a_character(text, end) && width-- <= 0) break;
    }
    return text.left(end);
}

Text padded_right(const Text& text, int width) {
    return text + blanks_to_fill(text, width);
}

Text padded_left(const Text& text, int width) {
    return blanks_to_fill(text, width) + text;
}

Text in_capitals(const Text& text) {
    // Letter by letter, because QString::toUpper lengthens some: "ß" would become "SS".
    Text capitals = text;
    for (QChar& unit : capitals) unit = unit.toUpper();
    return capitals;
}

bool contains(const Text& text, const Text& filter) {
    return is_blank(filter) || text.contains(without_trailing_blanks(filter));
}

}  // namespace qev
