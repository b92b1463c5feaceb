/*
 * Turns rows of optional values into CSV text, gathered in one string buffer that goes to the
 * output file in blocks. The constructor writes the column names as the first row, and later rows
 * take the same path: a separator, a choice by kind of value, then an append to the buffer.
 * Closing only flushes the buffer, so the caller still has to commit the file.
 */
#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "platform/exporting/output_file.h"
#include "platform/exporting/row_writer.h"

namespace qev {
namespace {

constexpr std::size_t buffer_bytes = 1 << 16;

class CsvWriter final : public RowWriter {
public:
    CsvWriter(OutputFile& file, const RowSetLayout& layout) : file_{file} {
        ExportRow names;
        for (const auto& attribute : layout.attributes) {
            names.emplace_back(attribute.name);
            // Filled before the names are written, because write looks up the decimals for each
            // cell that has a value, text included. No row may have more such cells than the
            // layout has attributes.
            decimals_.push_back(attribute.type.decimals);
        }
        write(names);
    }

    void write(const ExportRow& row) override {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) buffer_ += ',';
            if (row[i]) put(*row[i], decimals_[i]);
        }
        buffer_ += "\r\n";
        if (buffer_.size() >= buffer_bytes) flush();
    }

    void close() override { flush(); }

private:
    void put(const Value& value, int decimals) {
        switch (value.kind()) {
        case ValueKind::number: return put_number(value.number(), decimals);
        case ValueKind::date: return put_date(value.date());
        case ValueKind::text: return put_text(value.text());
        }
    }

    // With zeros in front, up to `least` digits.
    void put_digits(std::uint64_t number, int least) {
        // Twenty digits hold the largest unsigned 64-bit number, so to_chars has room for whatever
        // comes.
        char digits[20];
        const int count = static_cast<int>(std::to_chars(digits, std::end(digits), number).ptr - digits);
        if (count < least) buffer_.append(least - count, '0');
        buffer_.append(digits, count);
    }

    // Written from the last digit back, with at least one before the point.
    void put_number(Decimal number, int decimals) {
        if (number.scale() != decimals) number = number.rounded(decimals, Rounding::half_away_from_zero);
        const auto units = static_cast<std::uint64_t>(number.units());
        // Negated as unsigned, because the lowest signed value has no positive counterpart and
        // negating it would overflow.
        std::uint64_t rest = number.units() < 0 ? -units : units;
        char text[24];
        char* at = std::end(text);
        // Goes on past the last digit until the point and one digit before it are there: -5 units
        // with 2 decimals give 5, 0, the point and 0, then the sign, which reads -0.05.
        for (int place = 0; place <= decimals || rest > 0; ++place) {
            if (place == decimals && decimals > 0) *--at = '.';
            *--at = static_cast<char>('0' + rest % 10);
            rest /= 10;
        }
        if (number.units() < 0) *--at = '-';
        buffer_.append(at, std::end(text));
    }

    void put_date(Date day) {
        if (day.is_empty()) return;
        put_digits(day.year(), 4);
        buffer_ += '-';
        put_digits(day.month(), 2);
        buffer_ += '-';
        put_digits(day.day(), 2);
    }

    void put_text(const Text& words) {
        QStringView kept{words};
        while (!kept.isEmpty() && kept.back() == u' ') kept.chop(1);
        if (kept.isEmpty()) return;
        // Most texts are plain ASCII, whose UTF-8 is their own units: they are written without a copy in between.
        if (std::ranges::all_of(kept, [](QChar unit) { return unit.unicode() < 0x80; })) {
            return put_utf8(kept, [](QChar unit) { return static_cast<char>(unit.unicode()); });
        }
        const QByteArray bytes = kept.toUtf8();
        put_utf8(bytes, [](char byte) { return byte; });
    }

    // Reads the first unit, so it needs at least one; put_text returns early when nothing is left.
    // The apostrophe goes inside the quotes: =1,2 becomes "'=1,2".
    template <class Units, class Byte>
    void put_utf8(const Units& units, Byte byte_of) {
        const bool quoted = std::ranges::any_of(units, [&](auto unit) {
            const char c = byte_of(unit);
            return c == ',' || c == '"' || c == '\r' || c == '\n';
        });
        if (quoted) buffer_ += '"';
        // A spreadsheet would take such a text for a formula, and run it.
        if (std::string_view{"=+-@\t\r"}.find(byte_of(units[0])) != std::string_view::npos) buffer_ += '\'';
        for (const auto unit : units) {
            const char c = byte_of(unit);
            if (c == '"') buffer_ += '"';
            buffer_ += c;
        }
        if (quoted) buffer_ += '"';
    }

    void flush() {
        // The byte array only points into the buffer, which must therefore stay untouched until
        // the write returns.
        file_.write(QByteArray::fromRawData(buffer_.data(), static_cast<qsizetype>(buffer_.size())));
        buffer_.clear();
    }

    OutputFile& file_;
    std::vector<int> decimals_;
    std::string buffer_;
};

}  // namespace

std::unique_ptr<RowWriter> csv_writer(OutputFile& file, const RowSetLayout& layout) {
    return std::make_unique<CsvWriter>(file, layout);
}

}  // namespace qev
