/*
 * Records the marks of a document as a run of bytes and rebuilds them page by page. Each mark is a
 * Record followed by its text, and page_starts_ holds offsets into the whole run, whose first part
 * is in spooled_ and the rest in recent_. start_page must come before the marks of its page, since
 * it alone notes where a page begins and moves the finished ones to the file.
 */
#include "platform/printing/document.h"

#include <algorithm>
#include <cstring>

#include "platform/core/failure.h"

namespace qev {
namespace {

// Tested only when a page starts, so one long page may take more than this.
constexpr qsizetype most_bytes_in_memory = 1 << 20;

// A mark as it is recorded, followed by its text in UTF-8.
struct Record {
    Shape::Kind kind;
    Align align;
    Font font;
    // Kept in 16 bits: a mark must lie between -32768 and 32767 units.
    std::int16_t left, top, right, bottom;
    std::uint16_t text_bytes;
};

// What stands at 0x80 to 0x9F; 0 where nothing does.
constexpr char16_t western_specials[32]{0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                        0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

// The euro sign, 0x20AC, is the first special and gives 0x80. The zeros are skipped, or character
// 0 would match an empty place.
int western_code(char16_t character) {
    if ((character >= 0x20 && character < 0x7F) || (character >= 0xA0 && character <= 0xFF)) return character;
    for (int at = 0; at < 32; ++at)
        if (western_specials[at] != 0 && western_specials[at] == character) return 0x80 + at;
    return -1;
}

char16_t western_character(int code) {
    if (code >= 0x80 && code < 0xA0) return western_specials[code - 0x80];
    return code >= 0x20 && code <= 0xFF && code != 0x7F ? static_cast<char16_t>(code) : 0;
}

Document::Document(Text title, Paper paper)
    : title_{std::move(title)},
      paper_{paper},
      width_{paper.width()},
      spooled_{"No se pudo escribir el archivo temporal de impresión. Verifique el espacio en el disco.",
               "No se pudo leer el archivo temporal de impresión"} {}

Document::~Document() = default;

// Spooling here, between pages, keeps a page from being split between file and memory. The start
// is the same either way, as spooling leaves the sum of both sizes unchanged.
void Document::start_page() {
    if (recent_.size() > most_bytes_in_memory) spool();
    page_starts_.push_back(spooled_.size() + recent_.size());
}

void Document::add(const Shape& shape, const Text& text) {
    const auto narrow = [](int units) { return static_cast<std::int16_t>(units); };
    const auto record = [&](qsizetype length) {
        if (length > UINT16_MAX) refuse("Un texto es demasiado largo para imprimirlo");
        return Record{shape.kind,        shape.align,         shape.font,           narrow(shape.left),
                      narrow(shape.top), narrow(shape.right), narrow(shape.bottom), static_cast<std::uint16_t>(length)};
    };
    if (text.size() > UINT16_MAX) record(text.size());  // refused before anything is recorded
    width_ = std::max(width_, shape.right);
    // Most texts are ASCII, whose UTF-8 is their own units: they are recorded in the pass that reads them, which also
    // tells whether they are all in the western letters.
    const qsizetype start = recent_.size();
    // Room for one byte per character, which holds only while the text is ASCII.
    recent_.resize(start + qsizetype{sizeof(Record)} + text.size());
    char* written = recent_.data() + start + sizeof(Record);
    bool western = true;
    for (const QChar each : text) {
        const char16_t unit = each.unicode();
        if (unit >= 0x80) {
            // Takes back the room and whatever was copied, before the length is checked again: in
            // UTF-8 a text within the limit in characters may exceed it in bytes.
            recent_.resize(start);
            const QByteArray bytes = text.toUtf8();
            const Record wide = record(bytes.size());
            recent_.append(reinterpret_cast<const char*>(&wide), sizeof wide);
            recent_.append(bytes);
            if (western_)
                western_ = std::ranges::all_of(text, [](QChar unit) { return western_code(unit.unicode()) >= 0; });
            return;
        }
        *written++ = static_cast<char>(unit);
        // Control characters and 0x7F are ASCII but have no western code, so they too make the
        // document not western.
        western = western && unit >= 0x20 && unit < 0x7F;
    }
    const Record ascii = record(text.size());
    std::memcpy(recent_.data() + start, &ascii, sizeof ascii);
    western_ = western_ && western;
}

std::vector<Mark> Document::page(int number) const {
    // Page n starts at entry n - 1 and ends where entry n starts. The last page has no such entry
    // and ends with the recording.
    const qint64 end = number < page_count() ? page_starts_.at(number) : spooled_.size() + recent_.size();
    const QByteArray bytes = recording(page_starts_.at(number - 1), end);
    std::vector<Mark> marks;
    for (const char* next = bytes.begin(); next != bytes.end();) {
        Record record;
        // Copied out rather than read in place, as a record may follow a text of any length and so
        // stand at any address.
        std::memcpy(&record, next, sizeof record);
        next += sizeof record;
        marks.push_back({{record.kind, record.align, record.font, record.left, record.top, record.right, record.bottom},
                         Text::fromUtf8(next, record.text_bytes)});
        next += record.text_bytes;
    }
    return marks;
}

void Document::spool() {
    spooled_.append(recent_);
    recent_.resize(0);
}

QByteArray Document::recording(qint64 from, qint64 to) const {
    // The start alone decides, since a page is wholly on one side. With 1,100,000 bytes spooled, a
    // page from 1,100,500 is at 500 in recent_.
    if (from >= spooled_.size()) return recent_.mid(from - spooled_.size(), to - from);
    return spooled_.read(from, to - from);
}

}  // namespace qev
