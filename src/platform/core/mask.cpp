#include "platform/core/mask.h"

#include <algorithm>
#include <cstdint>

#include <QVarLengthArray>

namespace qev {
namespace {

// A mask with several points, such as "9.999.999", uses them as separators.
int decimals_of(const Text& mask) {
    const qsizetype point = mask.indexOf(u'.');
    if (point < 0 || mask.indexOf(u'.', point + 1) >= 0) return 0;
    return static_cast<int>(std::count(mask.cbegin() + point, mask.cend(), u'9'));
}

// What masking a number needs of its mask. A report masks every figure of every line with the few masks of its
// columns, so the last mask's are kept: a text that shares the kept one's characters is the same text.
struct NumberMask {
    int decimals = 0;
    int width = 0;

    static const NumberMask& of(const Text& mask) {
        thread_local Text last;
        thread_local NumberMask figures;
        if (mask.constData() != last.constData() || mask.size() != last.size()) {
            figures = {decimals_of(mask), width_of(mask)};
            last = mask;
        }
        return figures;
    }
};

// Fills the mask from its right end for as long as there are digits. Digits that the mask cannot hold go in front,
// unless all that is left is the zero of a number below one. A report masks every figure of every line, so the digits
// are taken from the number itself and written backwards into one buffer.
Text masked_number(Decimal number, const Text& mask) {
    const auto [decimals, width] = NumberMask::of(mask);
    const Decimal shown = number.rounded(decimals, Rounding::half_away_from_zero);
    // The last first, with at least one before the point.
    QVarLengthArray<char16_t, 32> digits;
    const std::int64_t units = shown.units();
    for (auto left = units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
         left > 0 || digits.size() <= decimals; left /= 10)
        digits.push_back(static_cast<char16_t>(u'0' + left % 10));

    Text written(2 * mask.size() + digits.size() + 1, Qt::Uninitialized);
    qsizetype at = written.size(), next = 0;
    for (auto place = mask.rbegin(); place != mask.rend() && next < digits.size(); ++place)
        written[--at] = *place == u'9' ? QChar{digits[next++]} : *place;
    if (digits.size() - next > 1 || (next < digits.size() && digits[next] != u'0'))
        while (next < digits.size()) written[--at] = QChar{digits[next++]};
    if (units < 0) written[--at] = u'-';
    written.remove(0, at);
    if (const int blanks = width - width_of(written); blanks > 0) written.insert(0, Text(blanks, u' '));
    return written;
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
