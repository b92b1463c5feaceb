// A printed document: a recording of what stands on each page, in print units of 1/96 inch counted from the top left
// of the printable area. Nothing is measured or drawn while recording, and a long recording lives in a temporary file.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QByteArray>

#include "platform/core/scratch_file.h"
#include "platform/core/text.h"

namespace qev {

inline constexpr int print_units_per_inch = 96;

// The printable size is fixed, whatever the printer, so that pages break alike on every output.
struct Paper {
    static constexpr int side_margin = 13;
    static constexpr int top_margin = 24;

    int sheet_width;
    int sheet_height;

    constexpr int width() const { return sheet_width - 2 * side_margin; }
    constexpr int height() const { return sheet_height - 2 * top_margin; }
    constexpr bool operator==(const Paper&) const = default;
};

inline constexpr Paper a4{794, 1123};
inline constexpr Paper a4_landscape{1123, 794};
// 8.5 by 12 inches.
inline constexpr Paper fanfold{816, 1152};

struct Font {
    enum class Face : std::uint8_t { arial, courier };

    Face face = Face::courier;
    std::uint8_t points = 9;
    bool bold = false;

    // Of a line of text.
    constexpr int height() const { return (points * 14 + 5) / 9; }
    // Of a character of the fixed-pitch face: layouts count on a whole number of units.
    constexpr int pitch() const { return points * 4 / 5; }
    constexpr bool operator==(const Font&) const = default;
};

enum class Align : std::uint8_t { left, right, centre };

// All of a mark but its text. A text whose sides coincide has no box, only the edge at which it is aligned.
struct Shape {
    enum class Kind : std::uint8_t { text, line, box };

    Kind kind = Kind::text;
    Align align = Align::left;
    Font font;
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct Mark : Shape {
    Text text;
};

// A character's code in the western encoding of the PDF fonts (Windows-1252), or -1 where it has none; and back, with
// 0 for a code that stands for nothing.
int western_code(char16_t character);
char16_t western_character(int code);

class Document {
public:
    Document(Text title, Paper paper);
    ~Document();

    void start_page();
    void add(const Shape& shape, const Text& text = {});

    const Text& title() const { return title_; }
    // Its pages are those printed before the user cut its run short. Wherever they are shown, printed or written, they
    // are told so, as the title says; the pages themselves are as printed.
    void cut_short() { cut_short_ = true; }
    bool is_cut_short() const { return cut_short_; }
    // The title by which it is shown, printed and written.
    Text shown_title() const { return cut_short_ ? title_ + " (incompleto)" : title_; }
    Paper paper() const { return paper_; }
    // The printable width, or more if some mark goes beyond it.
    int width() const { return width_; }
    int page_count() const { return static_cast<int>(page_starts_.size()); }
    // Whether every text has a western code for each of its characters.
    bool is_western() const { return western_; }
    // Pages count from 1.
    std::vector<Mark> page(int number) const;

private:
    void spool();
    QByteArray recording(qint64 from, qint64 to) const;

    Text title_;
    Paper paper_;
    int width_;
    bool western_ = true;
    bool cut_short_ = false;
    std::vector<qint64> page_starts_;
    ScratchFile spooled_;  // the first bytes of the recording, in whole pages
    QByteArray recent_;    // the rest
};

}  // namespace qev
