/*
 * Turns the marks of a printed page into text in reading order. by_line() keeps the text marks,
 * groups them by their tops and sorts each group from left to right. The searches and the joined
 * lines of Printout all rest on that grouping.
 */
#include "support/recording_printer.h"

#include <algorithm>

namespace qev {
namespace {

// The texts of one line seldom have the very same top.
constexpr int line_tolerance = 4;

std::vector<std::vector<Mark>> by_line(std::vector<Mark> marks) {
    std::erase_if(marks, [](const Mark& mark) { return mark.kind != Shape::Kind::text; });
    std::ranges::stable_sort(marks, {}, &Mark::top);
    std::vector<std::vector<Mark>> lines;
    for (const Mark& mark : marks) {
        // Measured from the highest mark of the line, so that small steps cannot chain: tops 100
        // and 103 share a line, and 106 starts another.
        if (lines.empty() || mark.top > lines.back().front().top + line_tolerance) lines.emplace_back();
        lines.back().push_back(mark);
    }
    for (auto& line : lines) std::ranges::stable_sort(line, {}, &Mark::left);
    return lines;
}

}  // namespace

std::vector<Mark> Printout::texts(int page) const {
    std::vector<Mark> all;
    for (const auto& line : by_line(document->page(page))) all.insert(all.end(), line.begin(), line.end());
    return all;
}

Mark Printout::find(const Text& text, int page) const {
    for (const Mark& mark : texts(page)) {
        if (mark.text == text) return mark;
    }
    ADD_FAILURE() << "page " << page << " has no text \"" << text.toStdString() << '"';
    // The failure recorded above does not stop the test, which goes on with an empty mark.
    return {};
}

std::vector<Text> Printout::lines(int page) const {
    return lines_below(0, page);
}

std::vector<Text> Printout::lines() const {
    std::vector<Text> all;
    for (int page = 1; page <= page_count(); ++page) std::ranges::copy(lines(page), std::back_inserter(all));
    return all;
}

std::vector<Text> Printout::lines_below(int top, int page) const {
    std::vector<Text> joined;
    for (const auto& line : by_line(document->page(page))) {
        // After the sort by left, the front is the leftmost mark, and its top decides for the
        // whole line.
        if (line.front().top < top) continue;
        Text& whole = joined.emplace_back();
        for (const Mark& mark : line) whole += (whole.isEmpty() ? "" : " | ") + mark.text;
    }
    return joined;
}

// Searches the joined lines, so `part` may span several texts with " | " between them.
Text Printout::line_with(const Text& part) const {
    for (const Text& line : lines()) {
        if (line.contains(part)) return line;
    }
    return {};
}

Printout RecordingPrinter::last() const {
    if (printouts.empty()) throw std::logic_error{"nothing was printed"};
    return printouts.back();
}

}  // namespace qev
