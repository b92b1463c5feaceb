/*
 * Builds a workbook with libxlsxwriter in a scratch file and then copies it in blocks to the
 * output file. Construction opens the book, makes its formats and starts the first sheet; each row
 * is then written cell by cell according to the kind of value, and a full sheet leads to a further
 * one with the same headings. Closing verifies the sheets' temporary files before the library
 * consumes them. Library errors are turned into failures on the way, and committing the output is
 * left to the caller.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <QRegularExpression>
#include <QTemporaryFile>

#include "platform/core/failure.h"
#include "platform/exporting/columns.h"
#include "platform/exporting/output_file.h"
#include "platform/exporting/row_writer.h"

namespace qev {
namespace {

// A spreadsheet keeps fifteen digits, and its calendar is right from March 1900. Anything else goes in as text.
constexpr std::int64_t first_inexact_units = 1'000'000'000'000'000;
// Counted from 30 December 1899: 31 January 1900 is 32, 28 February is 60 and 1 March is 61.
constexpr int first_serial_day = 61;

// Returns only when there was no error, so callers go on without testing anything. Text that is
// too long has its own message; other errors are put down to the disk.
void check(lxw_error error) {
    if (error == LXW_NO_ERROR) return;
    require(error != LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED, "Un texto es demasiado largo para la planilla");
    refuse(Text{"No se pudo escribir la planilla. "} + check_disk_space);
}

// The library keeps a sheet's rows in a temporary file, and copies them to another when it closes the book. It notices
// no failure to write either, and would deliver a truncated sheet as a good one.
void check_rows_and_room_to_copy_them(const lxw_worksheet& sheet) {
    constexpr off_t markup_around_rows = 1 << 18;
    FILE* const rows = sheet.optimize_tmpfile;
    // Flushing brings out a failure that the stream's buffer still hides, and ferror recalls one
    // from an earlier write.
    const bool written = std::fflush(rows) == 0 && !std::ferror(rows);
    const off_t size = ftello(rows);
    // Reserves, from the end of the rows, as much again plus the margin: 10 MiB of rows would
    // extend to 20 MiB and 256 KiB.
    const bool has_room = written && posix_fallocate(fileno(rows), size, size + markup_around_rows) == 0;
    // The file is cut back to its rows whether or not the reservation succeeded, which also frees
    // the space for the copy itself.
    if (ftruncate(fileno(rows), size) != 0 || !has_room) check(LXW_ERROR_CREATING_TMPFILE);
}

Text cell_format(FieldType type) {
    if (type.kind == ValueKind::date) return "dd/mm/yyyy";
    if (type.kind == ValueKind::text) return "@";
    // An amount with 2 decimals gets #,##0.00, a narrower number with 2 decimals 0.00, and a
    // number without decimals 0.
    return (is_amount(type) ? "#,##0" : "0") + (type.decimals > 0 ? "." + Text(type.decimals, '0') : Text{});
}

int column_width(const RowSetLayout::Attribute& attribute) {
    constexpr int widest = 70;
    const FieldType type = attribute.type;
    // The extra quarter leaves room for thousands separators: an amount of width 15 takes 18, and
    // 20 with the padding. A type without a width takes the widest.
    const int data = type.kind == ValueKind::date ? 10
                     : is_amount(type)            ? type.width + type.width / 4
                     : type.width > 0             ? type.width
                                                  : widest;
    return std::min(std::max(data, width_of(attribute.name)), widest) + 2;
}

class XlsxWriter final : public RowWriter {
public:
    XlsxWriter(OutputFile& file, const RowSetLayout& layout, int rows_per_sheet)
        : file_{file}, layout_{layout}, rows_per_sheet_{rows_per_sheet} {
        require(scratch_.open(), "No se pudo crear el archivo temporal de la planilla");
        // In this mode the library lets go of a row once a later one begins, so cells must be
        // written in row order.
        lxw_workbook_options options{.constant_memory = LXW_TRUE};
        book_.reset(workbook_new_opt(QFile::encodeName(scratch_.fileName()).constData(), &options));
        if (!book_) check(LXW_ERROR_MEMORY_MALLOC_FAILED);
        // The formats come before the sheet, whose headings already use them.
        add_formats();
        add_sheet();
    }

    void write(const ExportRow& row) override {
        // Rows count from 0 and include the headings, so a limit of 1000 makes row 999 the last
        // one used.
        if (next_row_ >= rows_per_sheet_) add_sheet();
        for (lxw_col_t column = 0; column < row.size(); ++column) {
            if (row[column]) put(column, *row[column]);
        }
        ++next_row_;
    }

    void close() override {
        for (const lxw_worksheet* sheet : sheets_) check_rows_and_room_to_copy_them(*sheet);
        // workbook_close frees the book, so ownership is given up first; otherwise the destructor
        // would close it a second time.
        check(workbook_close(book_.release()));
        QFile book{scratch_.fileName()};
        if (!book.open(QIODevice::ReadOnly)) check(LXW_ERROR_READING_TMPFILE);
        while (!book.atEnd()) {
            const QByteArray block = book.read(1 << 20);
            // Nothing read before the end means a failure; without this check the loop would never
            // finish.
            if (block.isEmpty()) check(LXW_ERROR_READING_TMPFILE);
            file_.write(block);
        }
    }

private:
    void add_formats() {
        title_format_ = workbook_add_format(book_.get());
        format_set_bold(title_format_);
        for (const auto& attribute : layout_.attributes) {
            lxw_format* cell = cell_formats_.emplace_back(workbook_add_format(book_.get()));
            format_set_num_format(cell, qUtf8Printable(cell_format(attribute.type)));
            lxw_format* caption = caption_formats_.emplace_back(workbook_add_format(book_.get()));
            format_set_bold(caption);
            format_set_bottom(caption, LXW_BORDER_THIN);
            if (attribute.type.kind != ValueKind::text) format_set_align(caption, LXW_ALIGN_RIGHT);
        }
    }

    void add_sheet() {
        sheet_ = workbook_add_worksheet(book_.get(), qUtf8Printable("Hoja" + Text::number(sheets_.size() + 1)));
        if (!sheet_) check(LXW_ERROR_CREATING_TMPFILE);
        sheets_.push_back(sheet_);
        next_row_ = 0;
        for (const Text* line : {&layout_.header, &layout_.title, &layout_.comment}) {
            if (is_blank(*line)) continue;
            put_text(0, *line, line == &layout_.title ? title_format_ : nullptr);
            ++next_row_;
        }
        // Leaves a blank row under the title lines. With two of them, in rows 0 and 1, the
        // captions go in row 3, and data starts at row 4, where the panes freeze. With none, the
        // captions are in row 0.
        if (next_row_ > 0) ++next_row_;
        for (lxw_col_t column = 0; column < layout_.attributes.size(); ++column) {
            check(worksheet_set_column(sheet_, column, column, column_width(layout_.attributes[column]), nullptr));
            put_text(column, layout_.attributes[column].name, caption_formats_[column]);
        }
        worksheet_freeze_panes(sheet_, ++next_row_, 0);
    }

    void put(lxw_col_t column, const Value& value) {
        switch (value.kind()) {
        case ValueKind::number: return put_number(column, value.number());
        case ValueKind::date: return put_date(column, value.date());
        case ValueKind::text: return put_text(column, value.text(), cell_formats_[column]);
        }
    }

    void put_number(lxw_col_t column, Decimal number) {
        number = number.rounded(layout_.attributes[column].type.decimals, Rounding::half_away_from_zero);
        // Tested after rounding, on units: with 2 decimals, 9999999999999.99 is the largest amount
        // still stored as a number.
        if (std::abs(number.units()) >= first_inexact_units) return put_text(column, number.text(), nullptr);
        // The format knows no other numbers than doubles. Both operands are exact, so this is the nearest one.
        const double nearest = static_cast<double>(number.units()) / std::pow(10.0, number.scale());
        check(worksheet_write_number(sheet_, next_row_, column, nearest, cell_formats_[column]));
    }

    void put_date(lxw_col_t column, Date day) {
        if (day.is_empty()) return;
        const int serial = day - day_zero_;
        if (serial < first_serial_day) return put_text(column, date_to_long_text(day), nullptr);
        check(worksheet_write_number(sheet_, next_row_, column, serial, cell_formats_[column]));
    }

    void put_text(lxw_col_t column, const Text& words, lxw_format* format) {
        if (is_blank(words)) return;
        QByteArray bytes = without_trailing_blanks(words).toUtf8();
        // A spreadsheet reads _x0041_ as the character of that code, unless its underscore is itself written so.
        if (bytes.contains("_x")) bytes = Text::fromUtf8(bytes).replace(character_code_, "_x005F_").toUtf8();
        // The library copies a text of this form into the sheet as markup.
        if (bytes.startsWith("<r>") && bytes.endsWith("</r>")) bytes += ' ';
        // The row comes from next_row_, so headings and data share this method, and whoever calls
        // it must advance the row.
        check(worksheet_write_string(sheet_, next_row_, column, bytes.constData(), format));
    }

    OutputFile& file_;
    // A copy, because each further sheet repeats the headings.
    const RowSetLayout layout_;
    const int rows_per_sheet_;
    const Date day_zero_ = date_from_ymd(1899, 12, 30);
    // The lookahead matches just the underscore, so _x0041_ becomes _x005F_x0041_, and adjoining
    // codes that share an underscore are both caught.
    const QRegularExpression character_code_{"_(?=x[[:xdigit:]]{4}_)"};
    QTemporaryFile scratch_;  // the library writes only to a path
    // Declared after the scratch file, so that a book abandoned before its close is closed before
    // that file is removed.
    std::unique_ptr<lxw_workbook, decltype(&workbook_close)> book_{nullptr, workbook_close};
    // The sheets and formats belong to the book, and these pointers are no longer valid once it is
    // closed.
    std::vector<lxw_worksheet*> sheets_;
    lxw_worksheet* sheet_ = nullptr;
    lxw_format* title_format_ = nullptr;
    std::vector<lxw_format*> caption_formats_, cell_formats_;
    int next_row_ = 0;
};

}  // namespace

std::unique_ptr<RowWriter> xlsx_writer(OutputFile& file, const RowSetLayout& layout, int rows_per_sheet) {
    return std::make_unique<XlsxWriter>(file, layout, rows_per_sheet);
}

}  // namespace qev
