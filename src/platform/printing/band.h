// Layouts as data. A band is a strip of a page: its height, and its items, placed from its top.
//
//   using namespace layout;
//   const Band<JournalLine> debit_line{
//       Height{17},
//       amount(&JournalLine::cod_imputa, "9999.99", x(13, 61)),
//       text(&JournalLine::heading, x(72, 281)),
//       label("Concepto", x(195, 250).y(4), courier(9)),
//       line(x(296, 414).y(16)),
//   };
//
// What `text` and `amount` show is a member of the band's row, a function of the row (see SourceOf), a fixed value, or
// one of the run's own (Run::page). A text is never cut or wrapped: one that is too wide for its box is condensed.
#pragma once

#include "platform/printing/document.h"
#include "platform/printing/source.h"

namespace qev {

// The company's name, the date (dd/mm/yy) and the time at which the run began, and the number of the page.
enum class Run { company, date, time, page };

struct BandItem {
    Shape shape;
    Text mask;
    bool shown = true;
    // What a text shows: the first of these that it has.
    RowReader read;
    std::optional<Run> run_value;
    Value fixed;
};

// An item that does not know yet in which band it will stand.
template <class Source>
struct LooseItem {
    BandItem item;
    Source source;
};

template <class Row>
struct ItemOf : BandItem {
    template <SourceOf<Row> Source>
    ItemOf(LooseItem<Source> loose) : BandItem{std::move(loose.item)} {
        read = reader_of<Row>(std::move(loose.source));
    }
    template <std::convertible_to<Value> Fixed>
    ItemOf(LooseItem<Fixed> loose) : BandItem{std::move(loose.item)} {
        fixed = std::move(loose.source);
    }
    ItemOf(LooseItem<Run> loose) : BandItem{std::move(loose.item)} { run_value = loose.source; }
};

struct NoRow {};

struct Height {
    int advance = 0;
    int room = advance;  // what must be left of the page for the band to go on it
};

template <class Row = NoRow>
struct Band {
    Band() = default;
    template <class... Items>
    Band(Height size, Items... placed) : height{size.advance}, room{size.room}, items{std::move(placed)...} {}

    // This band and some more items: for layouts that have most of theirs in common.
    Band with(std::initializer_list<ItemOf<Row>> more) const {
        Band band = *this;
        band.items.insert(band.items.end(), more);
        return band;
    }

    int height = 0;
    int room = 0;
    std::vector<ItemOf<Row>> items;
};

namespace layout {

constexpr Font arial(std::uint8_t points) {
    return {Font::Face::arial, points};
}
constexpr Font arial_bold(std::uint8_t points) {
    return {Font::Face::arial, points, true};
}
constexpr Font courier(std::uint8_t points) {
    return {Font::Face::courier, points};
}
constexpr Font courier_bold(std::uint8_t points) {
    return {Font::Face::courier, points, true};
}

struct Place {
    int left = 0, right = 0, top = 0, bottom = 0;
    std::optional<Align> align;

    // A text needs only its top: it is as high as its font. So does a level line.
    constexpr Place y(int from) const { return y(from, from); }
    constexpr Place y(int from, int to) const { return {left, right, from, to, align}; }
    constexpr Place aligned(Align how) const { return {left, right, top, bottom, how}; }
};

// From side to side, at the top of the band.
constexpr Place x(int left, int right) {
    return {left, right};
}
// Only the edge at which the item is aligned: the left one of a text, the right one of an amount.
constexpr Place x(int edge) {
    return {edge, edge};
}

BandItem item_at(Shape::Kind kind, const Place& place, Align usual = Align::left, Font font = {}, Text mask = {});

// Aligned left. Without a mask a date is dd/mm/yyyy.
template <class Source>
LooseItem<Source> text(Source source, const Text& mask, const Place& place, Font font = courier(9)) {
    return {item_at(Shape::Kind::text, place, Align::left, font, mask), std::move(source)};
}
template <class Source>
LooseItem<Source> text(Source source, const Place& place, Font font = courier(9)) {
    return text(std::move(source), Text{}, place, font);
}

// Any number, aligned right.
template <class Source>
LooseItem<Source> amount(Source source, const Text& mask, const Place& place, Font font = courier(9)) {
    return {item_at(Shape::Kind::text, place, Align::right, font, mask), std::move(source)};
}

LooseItem<Value> label(const Text& caption, const Place& place, Font font = arial_bold(9));
LooseItem<Value> line(const Place& place);
LooseItem<Value> box(const Place& place);

// The item, left out unless `condition` holds.
template <class Source>
LooseItem<Source> when(bool condition, LooseItem<Source> loose) {
    loose.item.shown = loose.item.shown && condition;
    return loose;
}

}  // namespace layout
}  // namespace qev
