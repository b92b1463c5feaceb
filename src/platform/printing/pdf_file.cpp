/*
 * Builds a PDF and streams it to a device, counting the bytes so that the table at the end can
 * give each object's offset. write_pdf drives it: the constructor fixes sheet, scale and header,
 * add_page turns a page's marks into a compressed stream, and finish writes the page tree, fonts,
 * title and table. Object numbers are handed out before the objects are written, so pages can
 * refer to resources that follow them. A font is measured when a text first needs it and embedded
 * at the end.
 */
#include "platform/printing/pdf_file.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QDateTime>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPageLayout>
#include <QRawFont>
#include <QtEndian>

#include "platform/printing/page_painter.h"

namespace qev {
namespace {

constexpr double points_per_unit = 72.0 / print_units_per_inch;
constexpr int first_code = 32, codes = 256 - first_code;
constexpr int compression_level = 6;
// Those that a viewer needs to draw the glyphs and find them by their characters.
constexpr std::array font_tables{"OS/2", "cmap", "cvt ", "fpgm", "glyf", "head", "hhea",
                                 "hmtx", "loca", "maxp", "name", "post", "prep"};

// Numbers as PDF writes them, to a thousandth.
void append_number(QByteArray& out, double number) {
    // Working in whole thousandths avoids exponents and a locale's decimal comma, neither of which
    // PDF reads. Rounding comes before the sign, so -0.0004 gives a plain 0.
    std::int64_t thousandths = std::llround(number * 1000);
    if (thousandths < 0) {
        out += '-';
        thousandths = -thousandths;
    }
    char digits[24];
    int at = sizeof digits;
    const std::int64_t fraction = thousandths % 1000;
    if (fraction != 0) {
        std::int64_t rest = fraction;
        int places = 3;
        // Drops trailing zeros but keeps the leading ones: for 12.050 the fraction 50 becomes 5
        // with two places, and the loop below, filling from the back, writes 5, then 0, then the
        // point.
        while (rest % 10 == 0) {
            rest /= 10;
            --places;
        }
        for (int place = 0; place < places; ++place, rest /= 10) digits[--at] = static_cast<char>('0' + rest % 10);
        digits[--at] = '.';
    }
    std::int64_t whole = thousandths / 1000;
    do {
        digits[--at] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    out.append(digits + at, static_cast<qsizetype>(sizeof digits) - at);
}

QByteArray number_text(double number) {
    QByteArray out;
    append_number(out, number);
    return out;
}

// A text string of the file's own dictionaries, in UTF-16.
QByteArray pdf_text(const Text& text) {
    QByteArray hex = "<FEFF";
    // Adding 0x10000 forces five hex digits and mid drops the first, which keeps the leading
    // zeros: A gives 10041, then 0041.
    for (const QChar each : text) hex += QByteArray::number(each.unicode() + 0x10000, 16).mid(1).toUpper();
    return hex + '>';
}

// A font that the replay uses, as the file carries it.
struct EmbeddedFont {
    EmbeddedFont(Font font, int resource) : resource{resource}, fixed_pitch{font.face == Font::Face::courier} {
        const QFont master = master_font(font);
        const QFontMetricsF metrics{master};
        digit = metrics.horizontalAdvance('0');
        for (int code = first_code; code < 256; ++code) {
            const char16_t character = western_character(code);
            advances[code - first_code] = character ? metrics.horizontalAdvance(QChar{character}) : 0;
        }
        raw = QRawFont::fromFont(master);
        name = Text{raw.familyName() + (font.bold ? "-Bold" : "")}.remove(u' ').toLatin1();
    }

    int resource;
    bool fixed_pitch;
    double digit = 0;
    std::array<double, codes> advances{};  // at the master size
    QRawFont raw;
    QByteArray name;
    int object = 0;  // of the font's dictionary; its descriptor and its file follow
};

// The font's file, rebuilt from its tables.
QByteArray font_file(const QRawFont& raw) {
    std::vector<std::pair<QByteArray, QByteArray>> tables;
    // Tables that the font lacks are left out. The list is in byte order, capitals first, which
    // the directory needs because readers may search it by halves.
    for (const char* tag : font_tables)
        if (QByteArray table = raw.fontTable(tag); !table.isEmpty()) tables.emplace_back(tag, std::move(table));
    const auto count = static_cast<quint16>(tables.size());
    // The largest power of two within the count, and its logarithm, for the search fields of the
    // header: 13 tables give 8 and 3, hence 128, 3 and 80 after the count.
    quint16 power = 1, log = 0;
    while (power * 2 <= count) power *= 2, ++log;

    QByteArray file;
    const auto put16 = [&](quint16 value) { file.append(char(value >> 8)).append(char(value)); };
    const auto put32 = [&](quint32 value) { put16(quint16(value >> 16)), put16(quint16(value)); };
    put32(0x00010000);
    put16(count), put16(power * 16), put16(log), put16(count * 16 - power * 16);
    quint32 offset = 12 + 16 * count;
    for (const auto& [tag, table] : tables) {
        quint32 sum = 0;
        QByteArray padded = table;
        // The checksum adds whole words and each table must start on one, so 10 bytes are padded
        // to 12. The directory records the length without padding while the offset advances with
        // it, so the loop that writes the tables must pad in the same way.
        padded.append((4 - padded.size() % 4) % 4, '\0');
        for (qsizetype at = 0; at < padded.size(); at += 4) sum += qFromBigEndian<quint32>(padded.constData() + at);
        file += tag;
        put32(sum), put32(offset), put32(static_cast<quint32>(table.size()));
        offset += static_cast<quint32>(padded.size());
    }
    for (const auto& [tag, table] : tables) file += table + QByteArray((4 - table.size() % 4) % 4, '\0');
    return file;
}

// Serves one document: construct it, call add_page for each page in order, then finish once.
// Without finish the output has neither page tree nor table of offsets. It keeps only references
// to the document and the device, which must outlive it.
class PdfFile {
public:
    PdfFile(const Document& document, QIODevice& device) : document_{document}, device_{device} {
        const QSizeF inches =
            QSizeF(document.paper().sheet_width, document.paper().sheet_height) / print_units_per_inch;
        const bool landscape = inches.width() > inches.height();
        const QPageLayout layout{QPageSize{landscape ? inches.transposed() : inches, QPageSize::Inch},
                                 landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF{}};
        const QRectF sheet = layout.fullRectPoints();
        sheet_width_ = sheet.width();
        sheet_height_ = sheet.height();
        const QMargins own{Paper::side_margin, Paper::top_margin, Paper::side_margin, Paper::top_margin};
        const QRectF area = layout.fullRectPixels(print_units_per_inch).marginsRemoved(own);
        // Shrinks to fit but never enlarges: a document 1000 units wide on an area of 900 is set
        // at 0.9 or less, then centred across and kept at the top.
        scale_ = std::min({1.0, area.width() / document.width(), area.height() / document.paper().height()});
        left_ = area.center().x() - document.width() * scale_ / 2;
        top_ = area.top();
        // Reserves numbers 0 to 4: the table's free entry, then the catalog, page tree, resources
        // and information that finish writes. new_object therefore starts at 5.
        offsets_.resize(first_page_object);
        // font_for makes at most four, with resource numbers 0 to 3, so the vector never
        // reallocates under the pointer that add_page keeps in `set`.
        fonts_.reserve(4);  // one for each face and weight; the pages point to them
        write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    }

    void add_page(int number) {
        content_.clear();
        content_ += "0 0 0 RG 0 0 0 rg 2 J 0 j ";
        append_number(content_, 0.75 * scale_ * points_per_unit);
        content_ += " w\n";
        bool in_text = false;
        const EmbeddedFont* set = nullptr;
        double set_size = 0;
        // Marks are written in their recorded order. Neighbouring texts share one text object, BT
        // to ET, which a figure has to close first, because paths may not be built inside it.
        for (const Mark& mark : document_.page(number)) {
            if (mark.kind == Shape::Kind::text) {
                if (!std::exchange(in_text, true)) {
                    content_ += "BT\n";
                    set = nullptr;
                }
                add_text(mark, set, set_size);
                continue;
            }
            if (std::exchange(in_text, false)) content_ += "ET\n";
            add_figure(mark);
        }
        if (in_text) content_ += "ET\n";

        const int page = new_object(), contents = new_object();
        pages_.push_back(page);
        begin_object(page);
        write("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + number_text(sheet_width_) + ' ' +
              number_text(sheet_height_) + "] /Resources 3 0 R /Contents " + QByteArray::number(contents) +
              " 0 R >>\nendobj\n");
        write_stream(contents, content_);
    }

    void finish(const Text& title) {
        begin_object(1);
        write("<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");
        begin_object(2);
        QByteArray kids;
        for (const int page : pages_) kids += QByteArray::number(page) + " 0 R ";
        write("<< /Type /Pages /Count " + QByteArray::number(pages_.size()) + " /Kids [" + kids + "] >>\nendobj\n");
        QByteArray fonts;
        for (EmbeddedFont& font : fonts_) {
            // write_font also gives the font its object number, so it must run before the
            // resources name it.
            write_font(font);
            fonts += "/F" + QByteArray::number(font.resource) + ' ' + QByteArray::number(font.object) + " 0 R ";
        }
        begin_object(3);
        write("<< /Font << " + fonts + ">> >>\nendobj\n");
        begin_object(4);
        write("<< /Title " + pdf_text(title) + " /Creator " + pdf_text("QEV") + " /CreationDate (D:" +
              QDateTime::currentDateTimeUtc().toString("yyyyMMddHHmmss").toLatin1() + "Z) >>\nendobj\n");

        // Taken after the last object and before the table, because startxref must give the
        // table's own first byte. Each entry below takes exactly 20 bytes, since readers reach an
        // entry by multiplying: an offset of 1234 is written as 0000001234.
        const qint64 table = written_;
        QByteArray xref = "xref\n0 " + QByteArray::number(offsets_.size()) + "\n0000000000 65535 f \n";
        for (std::size_t object = 1; object < offsets_.size(); ++object)
            xref += QByteArray::number(offsets_[object]).rightJustified(10, '0') + " 00000 n \n";
        write(xref + "trailer\n<< /Size " + QByteArray::number(offsets_.size()) +
              " /Root 1 0 R /Info 4 0 R >>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n");
    }

private:
    static constexpr int first_page_object = 5;

    EmbeddedFont& font_for(Font font) {
        const int resource = (font.face == Font::Face::courier ? 0 : 2) + (font.bold ? 1 : 0);
        for (EmbeddedFont& known : fonts_)
            if (known.resource == resource) return known;
        return fonts_.emplace_back(font, resource);
    }

    double x_of(double units) const { return (left_ + scale_ * units) * points_per_unit; }
    double y_of(double units) const { return sheet_height_ - (top_ + scale_ * units) * points_per_unit; }

    // As the replay sets it: see PageReplay::paint.
    void add_text(const Mark& mark, const EmbeddedFont*& set, double& set_size) {
        EmbeddedFont& font = font_for(mark.font);
        encoded_.clear();
        double natural = 0;
        for (const QChar each : mark.text) {
            const int code = western_code(each.unicode());
            natural += font.advances[code - first_code];
            if (code == '(' || code == ')' || code == '\\') encoded_ += '\\';
            encoded_ += static_cast<char>(code);
        }
        // An empty text draws nothing, and leaving here also keeps the division by `natural` below
        // from meeting zero.
        if (natural <= 0) return;
        const double size = mark.font.points * print_units_per_inch / 72.0;
        // With a fixed pitch the width is the number of characters times the pitch, whatever the
        // font's own advance; other faces scale down from the master size.
        double width = font.fixed_pitch ? natural / font.digit * mark.font.pitch() : natural * size / master_size;
        if (mark.right > mark.left)
            width = std::clamp(mark.right - mark.left + overhang, width * most_condensed, width);
        const double left = mark.align == Align::left    ? mark.left
                            : mark.align == Align::right ? mark.right - width
                                                         : (mark.left + mark.right - width) / 2;

        const double em = size * scale_ * points_per_unit;
        if (set != &font || set_size != em) {
            content_ += "/F" + QByteArray::number(font.resource) + ' ';
            append_number(content_, em);
            content_ += " Tf\n";
            set = &font;
            set_size = em;
        }
        // Condensed or stretched to its width: its natural one at the master size is `natural`.
        append_number(content_, width / natural * master_size / size * 100);
        content_ += " Tz 1 0 0 1 ";
        append_number(content_, x_of(left));
        content_ += ' ';
        // Tm places the baseline, taken at 0.9 of the size below the mark's top: with top 100 and
        // size 20 it lies at 118.
        append_number(content_, y_of(mark.top + 0.9 * size));
        content_ += " Tm (" + encoded_ + ") Tj\n";
    }

    void add_figure(const Mark& mark) {
        for (const double value : {x_of(mark.left), y_of(mark.top)}) append_number(content_, value), content_ += ' ';
        if (mark.kind == Shape::Kind::line) {
            content_ += "m ";
            append_number(content_, x_of(mark.right));
            content_ += ' ';
            append_number(content_, y_of(mark.bottom));
            content_ += " l S\n";
        } else {
            append_number(content_, (mark.right - mark.left) * scale_ * points_per_unit);
            content_ += ' ';
            // Negative when the bottom lies below the top, so that the rectangle grows down from
            // its first corner: 10 to 30 gives -20 units.
            append_number(content_, (mark.top - mark.bottom) * scale_ * points_per_unit);
            content_ += " re S\n";
        }
    }

    void write_font(EmbeddedFont& font) {
        font.object = new_object();
        const int descriptor = new_object(), file = new_object();
        QByteArray widths;
        for (const double advance : font.advances) append_number(widths, advance * 1000 / master_size), widths += ' ';
        begin_object(font.object);
        write("<< /Type /Font /Subtype /TrueType /BaseFont /" + font.name + " /FirstChar " +
              QByteArray::number(first_code) + " /LastChar 255 /Widths [" + widths +
              "] /Encoding /WinAnsiEncoding /FontDescriptor " + QByteArray::number(descriptor) + " 0 R >>\nendobj\n");
        const QByteArray head = font.raw.fontTable("head");
        // `head` holds the units per em at byte 18 and the bounds from 36 on, big-endian. They are
        // brought to 1000 per em, so 1024 of 2048 gives 500; a table that is too short gives
        // bounds of 0.
        const double per_unit = head.size() >= 44 ? 1000.0 / qFromBigEndian<quint16>(head.constData() + 18) : 0;
        const auto bound = [&](int at) {
            return per_unit > 0 ? number_text(qFromBigEndian<qint16>(head.constData() + at) * per_unit) : "0";
        };
        const double per_pixel = 1000.0 / master_size;
        begin_object(descriptor);
        write("<< /Type /FontDescriptor /FontName /" + font.name + " /Flags " +
              QByteArray::number(font.fixed_pitch ? 33 : 32) + " /FontBBox [" + bound(36) + ' ' + bound(38) + ' ' +
              bound(40) + ' ' + bound(42) + "] /ItalicAngle 0 /Ascent " + number_text(font.raw.ascent() * per_pixel) +
              " /Descent " + number_text(-font.raw.descent() * per_pixel) + " /CapHeight " +
              number_text(font.raw.capHeight() * per_pixel) + " /StemV 80 /FontFile2 " + QByteArray::number(file) +
              " 0 R >>\nendobj\n");
        const QByteArray whole = font_file(font.raw);
        write_stream(file, whole, " /Length1 " + QByteArray::number(whole.size()));
    }

    void write_stream(int object, const QByteArray& bytes, const QByteArray& more = {}) {
        // qCompress puts the unpacked length in four bytes before the zlib data, and FlateDecode
        // expects the zlib data alone.
        const QByteArray packed = qCompress(bytes, compression_level).mid(4);
        begin_object(object);
        write("<< /Length " + QByteArray::number(packed.size()) + more + " /Filter /FlateDecode >>\nstream\n");
        write(packed);
        write("\nendstream\nendobj\n");
    }

    // Takes the next number and leaves its offset at 0 until begin_object notes the real one, so
    // every number taken must also be begun.
    int new_object() {
        offsets_.push_back(0);
        return static_cast<int>(offsets_.size()) - 1;
    }
    void begin_object(int object) {
        offsets_.at(object) = written_;
        write(QByteArray::number(object) + " 0 obj\n");
    }
    // Every byte must go through here: one written straight to the device would shift each later
    // offset.
    void write(const QByteArray& bytes) {
        device_.write(bytes);
        written_ += bytes.size();
    }

    const Document& document_;
    QIODevice& device_;
    double sheet_width_, sheet_height_, scale_, left_, top_;
    std::vector<qint64> offsets_;  // by object number, from 1
    std::vector<int> pages_;
    std::vector<EmbeddedFont> fonts_;
    QByteArray content_, encoded_;
    qint64 written_ = 0;
};

}  // namespace

bool can_write_directly(const Document& document) {
    return document.is_western();
}

bool write_pdf(const Document& document, QIODevice& device, const std::function<bool(int page)>& go_on) {
    PdfFile file{document, device};
    for (int page = 1; page <= document.page_count(); ++page) {
        // An abandoned file stops without finish, so the caller must not keep it; save_as_pdf
        // commits only on true.
        if (!go_on(page)) return false;
        file.add_page(page);
    }
    file.finish(document.shown_title());
    return true;
}

}  // namespace qev
