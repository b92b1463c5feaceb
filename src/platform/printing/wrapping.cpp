#include "platform/printing/wrapping.h"

#include <algorithm>

#include <QStringList>

namespace qev {
namespace {

// From `start`, the first `width` characters of `text` and what follows them for a little, never all of it, so that a
// long paragraph costs time in step with its length.
Text window_at(const Text& text, qsizetype start, int width) {
    for (qsizetype length = 4 * qsizetype{width} + 4;; length *= 2) {
        const Text part = text.mid(start, length);
        if (start + length >= text.size() || cut(part, width).size() < part.size()) return part;
    }
}

void wrap_paragraph(const Text& paragraph, int width, std::vector<Text>& lines) {
    qsizetype start = 0;
    for (;;) {
        const Text part = window_at(paragraph, start, width);
        const qsizetype longest = cut(part, width).size();
        if (start + longest >= paragraph.size()) break;
        const qsizetype blank = part.lastIndexOf(' ', longest);
        const qsizetype end = blank > 0 && !is_blank(part.left(blank)) ? blank : longest;
        lines.push_back(without_trailing_blanks(part.left(end)));
        for (start += end; start < paragraph.size() && paragraph[start].isSpace();) ++start;
    }
    lines.push_back(start == 0 ? paragraph : paragraph.mid(start).trimmed());
}

}  // namespace

std::vector<Text> wrap_lines(const Text& text, int width) {
    std::vector<Text> lines;
    // Most cells are one short line, which is what the paragraphs below would give, without their copies.
    const bool is_one_line =
        std::ranges::none_of(text, [](QChar unit) { return unit == u'\r' || unit == u'\t' || unit == u'\n'; });
    if (Text line = without_trailing_blanks(text); is_one_line && line.size() <= width) {
        if (!line.isEmpty()) lines.push_back(std::move(line));
        return lines;
    }
    for (const Text& paragraph : Text{text}.remove('\r').replace('\t', ' ').split('\n')) {
        wrap_paragraph(without_trailing_blanks(paragraph), width, lines);
    }
    while (!lines.empty() && lines.back().isEmpty()) lines.pop_back();
    return lines;
}

}  // namespace qev
