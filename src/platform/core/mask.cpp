#include "platform/core/mask.h"

#include <algorithm>

namespace qev {
namespace {

// A mask with several points, such as "9.999.999", uses them as separators.
int decimals_of(const Text& mask) {
    return mask.count(u'.') == 1 ? static_cast<int>(mask.sliced(mask.indexOf(u'.')).count(u'9')) : 0;
}

// Fills the mask from its right end for as long as there are digits. Digits that the mask cannot hold go in front,
// unless all that is left is the zero of a number below one.
Text masked_number(Decimal number, const Text& mask) {
    const int decimals = decimals_of(mask);
    const Decimal shown = number.rounded(decimals, Rounding::half_away_from_zero);
    const Text digits = shown.abs().text().remove(u'.');

    // Written backwards into a buffer, since a report masks every figure of every line.
    Text written(mask.size(), Qt::Uninitialized);
    qsizetype at = written.size();
    qsizetype left = digits.size();
    for (auto place = mask.rbegin(); place != mask.rend() && left > 0; ++place)
        written[--at] = *place == u'9' ? digits[--left] : *place;
    written.remove(0, at);
    if (left > 0 && digits.first(left) != u"0") written.prepend(digits.first(left));
    if (shown < 0) written.prepend(u'-');
    return padded_left(written, width_of(mask));
}

Text masked_text(const Text& text, const Text& mask) {
    Text written = cut(text, width_of(mask));
    for (qsizetype index = 0; index < std::min(written.size(), mask.size()); ++index) {
        if (mask[index] == u'!') written[index] = written[index].toUpper();
    }
    return written;
}

}  // namespace

Text masked(const Value& value, const Text& mask) {
    if (mask.isEmpty()) return value.plain_text();
    switch (value.kind()) {
    case ValueKind::number: return masked_number(value.number(), mask);
    case ValueKind::date: return mask == u"99/99/99" ? date_to_text(value.date()) : date_to_long_text(value.date());
    case ValueKind::text: break;
    }
    return masked_text(value.text(), mask);
}

Text mask_for(FieldType type) {
    if (type.kind == ValueKind::date) return "99/99/9999";
    if (type.kind == ValueKind::text) return Text(type.width, u'X');
    Text mask(type.width, u'9');
    if (type.decimals > 0) mask[type.width - type.decimals - 1] = u'.';
    return mask;
}

FieldType number_of_mask(const Text& mask) {
    const int decimals = decimals_of(mask);
    return number(static_cast<int>(mask.count(u'9')) + (decimals > 0), decimals);
}

}  // namespace qev
