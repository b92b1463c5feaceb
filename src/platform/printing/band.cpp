/*
 * Gives labels, lines and boxes their shape through item_at, where an alignment set on the place
 * wins over the usual one.
 */
#include "platform/printing/band.h"

namespace qev::layout {

BandItem item_at(Shape::Kind kind, const Place& place, Align usual, Font font, Text mask) {
    // A text with a single height gets its bottom from its font: at top 4 in 9 points, 4 + 14 =
    // 18.
    const bool as_high_as_its_font = kind == Shape::Kind::text && place.bottom == place.top;
    const int bottom = as_high_as_its_font ? place.top + font.height() : place.bottom;
    return {{kind, place.align.value_or(usual), font, place.left, place.top, place.right, bottom}, std::move(mask)};
}

LooseItem<Value> label(const Text& caption, const Place& place, Font font) {
    return text(Value{caption}, place, font);
}

LooseItem<Value> line(const Place& place) {
    return {item_at(Shape::Kind::line, place)};
}

LooseItem<Value> box(const Place& place) {
    return {item_at(Shape::Kind::box, place)};
}

}  // namespace qev::layout
