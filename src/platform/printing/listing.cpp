/*
 * Prints or exports rows under columns, as the destination says. For a printout, PrintedListing
 * turns the columns into tracks, picks paper and font by their widths, and builds the bands before
 * any row arrives. Each row then passes through add, which changes group if needed, sums, wraps
 * and prints. finish closes the last group and prints the grand total and the note. Rows must come
 * ordered by group, since only a change of value is noticed.
 */
#include "platform/printing/listing.h"

#include <algorithm>

#include "platform/core/mask.h"
#include "platform/exporting/export.h"
#include "platform/printing/report.h"
#include "platform/printing/wrapping.h"

namespace qev {
namespace {

using namespace layout;

constexpr int frame_margin = 14;  // from the sides of the printable area to the frames
constexpr int first_column = frame_margin + 9;
constexpr int long_text_width = 60;

// One printed line: a cell for each column.
using Cells = std::vector<Text>;

// Works leftwards from the point: 9999999.99 becomes 9999,999.99 and then 9,999,999.99. It stops
// before the first character, so no mask begins with a comma, and a mask without a point stays as
// it is.
Text with_thousands(Text mask) {
    for (qsizetype at = mask.indexOf('.') - 3; at > 0; at -= 3) mask.insert(at, ',');
    return mask;
}

// A column as it is printed.
struct Track {
    explicit Track(const DataColumn& declared) : column{declared}, mask{declared.print_mask} {
        const FieldType type = column.type;
        // A mask declared for the column is kept as given; only a default one for amounts gets
        // thousands separators.
        if (mask.isEmpty() && is_number()) mask = is_amount(type) ? with_thousands(mask_for(type)) : mask_for(type);
        characters = !mask.isEmpty() ? width_of(mask) : type.width > 0 ? type.width : long_text_width;
    }

    bool is_number() const { return column.type.kind == ValueKind::number; }
    // Captions are set in a proportional face, whose letters are no wider on average than the fixed pitch.
    int width(Font font) const { return std::max(characters, width_of(column.caption)) * font.pitch(); }

    DataColumn column;
    Text mask;
    int characters;
    Decimal group_total, total;
};

struct Fit {
    Paper paper;
    Font font;

    int gap() const { return 2 * font.pitch(); }
    int line_height() const { return font.height() + 3; }
    // Where the last column ends.
    int extent(const std::vector<Track>& tracks) const {
        // Starts one gap early, as the loop adds a gap before the first column too. In 9 points,
        // with a pitch of 7, columns of 10 and 20 characters end at 9 + 14 + 70 + 14 + 140 = 247.
        int right = first_column - gap();
        for (const Track& track : tracks) right += gap() + track.width(font);
        return right;
    }
};

// The first that holds all the columns. If none does, the page is reduced as a whole when it is painted.
Fit best_fit(const std::vector<Track>& tracks) {
    constexpr Fit narrowest{a4_landscape, courier(7)};
    for (const Fit fit :
         {Fit{a4, courier(9)}, Fit{a4, courier(8)}, Fit{a4_landscape, courier(9)}, Fit{a4_landscape, courier(8)}}) {
        // Leaves as much free on the right as on the left. On upright A4, 768 units wide, the
        // columns may end at 745 at most; a smaller font is tried before turning the page.
        if (fit.extent(tracks) + first_column <= fit.paper.width()) return fit;
    }
    return narrowest;
}

class PrintedListing final : public RowSink {
public:
    PrintedListing(Workstation& ws, const ListingOptions& options, const DataColumns& columns)
        : options_{options},
          tracks_(columns.begin(), columns.end()),
          fit_{best_fit(tracks_)},
          report_{ws, {options.title, options.destination.output, fit_.paper, 30}} {
        lay_out();
        // A group still open when a page starts has its heading repeated. enter_group and
        // leave_group set and clear group_ with this in mind.
        report_.on_page_start([this] {
            report_.draw(header_);
            if (group_) report_.draw(group_heading_, group_text() + " (continuación)");
        });
    }

    bool add(const void* row) override {
        // Must come before take_row: it prints and clears the totals of the group before, which
        // would otherwise include this row.
        if (options_.group) enter_group(options_.group(row).value_or(Value{}));
        const std::vector<Cells> lines = take_row(row);
        // Asks for the height of all the row's lines at once, not line by line.
        report_.make_room(static_cast<int>(lines.size()) * detail_.height);
        for (const Cells& cells : lines) report_.print(detail_, cells);
        return !(cancelled_ = report_.cancelled());
    }

    void finish() override {
        if (cancelled_) {
            // Totals of some of the rows would pass for those of all.
            report_.print(group_heading_, "Listado incompleto: cancelado por el usuario");
        } else if (report_.page_number() > 0) {
            // Before the grand total, so that the last group's own totals come first.
            leave_group();
            if (options_.grand_total) print_totals(options_.group ? "Total general" : "Total", &Track::total);
        }
        if (const Text note = options_.closing_note ? options_.closing_note() : Text{}; !note.isEmpty())
            report_.print(group_heading_, note);
        report_.finish();
    }

private:
    struct Totals {
        Text caption;
        Cells cells;
    };

    Band<> title_block() const {
        // When the columns fit, the paper decides: 768 - 14 = 754 on upright A4. When they don't,
        // the frames widen to hold them, and so does the document.
        const int right = std::max(fit_.paper.width() - frame_margin, fit_.extent(tracks_) + 9);
        const Place titles = x(first_column, right - 140), captions = x(right - 125), values = x(right - 9);
        return {
            Height{132},
            box(x(frame_margin, right).y(6, 84)),
            text(Run::company, titles.y(16), arial_bold(9)),
            label(options_.title, titles.y(36), arial_bold(11)),
            label(options_.subtitle, titles.y(60), arial(9)),
            label("Fecha:", captions.y(16)),
            text(Run::date, values.y(16).aligned(Align::right)),
            label("Hora:", captions.y(38)),
            text(Run::time, values.y(38).aligned(Align::right)),
            label("Página:", captions.y(60)),
            amount(Run::page, "999999", values.y(60)),
            box(x(frame_margin, right).y(92, 122)),
        };
    }

    void lay_out() {
        const int height = fit_.line_height();
        const Font caption_font = arial_bold(fit_.font.points);
        header_ = title_block();
        detail_ = {Height{height}};
        // The row of this band is the text itself, hence the identity.
        group_heading_ = {Height{height + 8}, text(std::identity{}, x(first_column).y(6), caption_font)};
        totals_ = {Height{height + 12}};

        int left = first_column;
        std::optional<int> first_total;
        for (std::size_t i = 0; i < tracks_.size(); ++i) {
            const Track& track = tracks_[i];
            const Place place =
                x(left, left + track.width(fit_.font)).aligned(track.is_number() ? Align::right : Align::left);
            header_.items.push_back(label(track.column.caption, place.y(100), caption_font));
            // Captures the column's index, so every Cells must have an entry for each track.
            detail_.items.push_back(text([i](const Cells& cells) { return cells[i]; }, place, fit_.font));
            if (track.column.totalled) {
                const auto cell = [i](const Totals& totals) { return totals.cells[i]; };
                totals_.items.push_back(line(place.y(1)));
                totals_.items.push_back(text(cell, place.y(5), courier_bold(fit_.font.points)));
                first_total = first_total.value_or(left);
            }
            // Steps as Fit::extent does; the two must agree, or the chosen page would not hold the
            // columns.
            left = place.right + fit_.gap();
        }
        // Without totalled columns first_total is empty, which compares as less than any number.
        // If the first column is totalled, no room is left for a caption.
        if (first_total > first_column) {
            totals_.items.push_back(
                text(&Totals::caption, x(first_column, *first_total - fit_.gap()).y(5), caption_font));
        }
    }

    // Adds the row to the totals and gives its lines: more than one when some text is longer than its column.
    std::vector<Cells> take_row(const void* row) {
        // One line from the start, so a row without any values still takes a blank one.
        std::vector<Cells> lines{Cells(tracks_.size())};
        for (std::size_t i = 0; i < tracks_.size(); ++i) {
            Track& track = tracks_[i];
            const std::optional<Value> value = track.column.read(row);
            // No value leaves the cell blank and the totals untouched.
            if (!value) continue;
            if (track.column.totalled) {
                track.group_total += value->number();
                track.total += value->number();
            }
            if (value->kind() != ValueKind::text) {
                lines[0][i] = masked(*value, track.mask);
                continue;
            }
            // The width in characters, which is the caption's when that is longer than the column.
            const std::vector<Text> parts = wrap_lines(value->text(), track.width(fit_.font) / fit_.font.pitch());
            // Added lines get a blank cell for every column, as the band reads them all.
            if (parts.size() > lines.size()) lines.resize(parts.size(), Cells(tracks_.size()));
            for (std::size_t part = 0; part < parts.size(); ++part) lines[part][i] = parts[part];
        }
        return lines;
    }

    Text group_text() const { return options_.group_caption + ": " + group_->plain_text(); }

    void enter_group(const Value& group) {
        // An empty group_ equals no value, so the first row opens a group even if its value is
        // blank.
        if (group_ == group) return;
        leave_group();
        // Room for the heading and one line of detail, so that a heading is not left alone at the
        // foot of a page. It comes before group_ is set: a page started here would otherwise show
        // the new group as continued.
        report_.make_room(group_heading_.height + detail_.height);
        group_ = group;
        report_.draw(group_heading_, group_text());
    }

    void leave_group() {
        if (!group_) return;
        print_totals("Total " + group_->plain_text(), &Track::group_total);
        // Only the group's sums; those of the whole listing run on.
        for (Track& track : tracks_) track.group_total = 0;
        // Cleared after the totals are printed, so that a page started by them still names their
        // group.
        group_.reset();
    }

    void print_totals(const Text& caption, Decimal Track::*sum) {
        if (totals_.items.empty()) return;
        Totals totals{caption};
        // Columns without totals get a cell too, to keep the indexes those of the tracks; no item
        // shows it.
        for (const Track& track : tracks_) totals.cells.push_back(masked(track.*sum, track.mask));
        report_.print(totals_, totals);
    }

    ListingOptions options_;
    // The order of these members matters: fit_ is worked out from tracks_, and report_ takes its
    // paper from fit_.
    std::vector<Track> tracks_;
    Fit fit_;
    Report report_;
    Band<> header_;
    Band<Cells> detail_;
    Band<Text> group_heading_;
    Band<Totals> totals_;
    std::optional<Value> group_;
    bool cancelled_ = false;
};

std::unique_ptr<RowSink> open_exported(Workstation& ws, const ListingOptions& options, DataColumns columns) {
    if (options.group) {
        // Holds its own copy of the reader, so it does not depend on the options. A row without a
        // group gives the text of an empty value.
        const auto group_text = [group = options.group](const void* row) {
            return Value{group(row).value_or(Value{}).plain_text()};
        };
        columns.push_front({options.group_caption, text(30), group_text});
    }
    return open_export(ws, options.destination,
                       {.header = issued_by(ws), .title = options.title, .comment = options.subtitle}, columns);
}

}  // namespace

std::unique_ptr<RowSink> open_listing(Workstation& ws, const ListingOptions& options, const DataColumns& columns) {
    if (options.destination.is_export()) return open_exported(ws, options, columns);
    return std::make_unique<PrintedListing>(ws, options, columns);
}

}  // namespace qev
