#include "platform/printing/wrapping.h"

#include <QStringList>

namespace qev {
namespace {

void wrap_paragraph(Text rest, int width, std::vector<Text>& lines) {
    while (width_of(rest) > width) {
        const qsizetype longest = cut(rest, width).size();
        const qsizetype blank = rest.lastIndexOf(' ', longest);
        const qsizetype end = blank > 0 && !is_blank(rest.left(blank)) ? blank : longest;
        lines.push_back(without_trailing_blanks(rest.left(end)));
        rest = rest.mid(end).trimmed();
    }
    lines.push_back(rest);
}

}  // namespace

std::vector<Text> wrap_lines(const Text& text, int width) {
    std::vector<Text> lines;
    for (const Text& paragraph : Text{text}.remove('\r').replace('\t', ' ').split('\n')) {
        wrap_paragraph(without_trailing_blanks(paragraph), width, lines);
    }
    while (!lines.empty() && lines.back().isEmpty()) lines.pop_back();
    return lines;
}

}  // namespace qev
