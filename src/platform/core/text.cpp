#include "platform/core/text.h"

#include <algorithm>
#include <array>

namespace qev {
namespace {

// Whether the UTF-16 unit at `index` only completes the character before it.
bool continues_a_character(const Text& text, qsizetype index) {
    return index > 0 && text[index].isLowSurrogate() && text[index - 1].isHighSurrogate();
}

Text blanks_to_fill(const Text& text, int width) {
    return Text(std::max(0, width - width_of(text)), u' ');
}

// Latin-1 and Latin Extended-A and B, where the letters of the Latin alphabet stand, accented or not.
constexpr char16_t searched_letters_end = 0x250;

// Of each character there, its search form: the letter that it was made of by adding marks, in capitals as
// `in_capitals` has them. A capital that lies further on (of "ɀ") is not taken, so that every form lies there too.
const std::array<char16_t, searched_letters_end>& search_forms() {
    static const auto forms = [] {
        std::array<char16_t, searched_letters_end> forms{};
        for (char16_t character = 0; character < searched_letters_end; ++character) {
            char32_t base = character;
            while (QChar::decompositionTag(base) == QChar::Canonical)
                base = QChar::decomposition(base).front().unicode();
            const char32_t capital = QChar::toUpper(base);
            forms[character] = static_cast<char16_t>(capital < searched_letters_end ? capital : base);
        }
        return forms;
    }();
    return forms;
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
    if (text.size() <= width) return text;
    qsizetype end = 0;
    for (; end < text.size(); ++end) {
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

char32_t in_search_form(char32_t character) {
    return character < searched_letters_end ? search_forms()[character] : character;
}

Text in_search_form(const Text& text) {
    // The halves of a pair of UTF-16 units lie far past the letters, and stay as they are.
    Text form = text;
    for (QChar& unit : form) unit = QChar{in_search_form(char32_t{unit.unicode()})};
    return form;
}

Text searched_as(QChar form) {
    if (form.unicode() >= searched_letters_end) return form;
    Text characters;
    for (char16_t character = 0; character < searched_letters_end; ++character)
        if (search_forms()[character] == form.unicode()) characters += QChar{character};
    return characters;
}

bool contains(const Text& text, const Text& filter) {
    return is_blank(filter) || text.contains(without_trailing_blanks(filter));
}

bool contains_name(const Text& name, const Text& filter) {
    return contains(in_search_form(name), in_search_form(filter));
}

}  // namespace qev
