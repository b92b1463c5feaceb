#include "platform/core/mask.h"

#include <algorithm>

namespace qev {
namespace {

// A mask with several points, such as "9.999.999", uses them as separators.
int decimals_of(const Text& mask) {
    return mask.count(u'.') == 1 ? static_cast<int>(mask.sliced(mask.indexOf(u'.')).count(u'9')) : 0;
}

// Fills the mask from its right end for as long as there are digits.
Text masked_number(Decimal number, const Text& mask) {
    const int decimals = decimals_of(mask);
    const Decimal shown = number.rounded(decimals, Rounding::half_away_from_zero);
    Text digits = shown.abs().text().remove(u'.');

    Text written;
    for (auto place = mask.rbegin(); place != mask.rend() && !digits.isEmpty(); ++place) {
        if (*place == u'9') {
            written.prepend(digits.back());
            digits.chop(1);
        } else {
            written.prepend(*place);
        }
    }
    if (digits != u"0") written.prepend(digits);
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
