/*
 * Holds a number as whole units and a count of decimals, and computes in 128 bits before going
 * back to 64. Multiplication, division and the dropping of decimals share one quotient, which
 * rounds once, at the end. Sums and comparisons first bring both numbers to the larger scale.
 * Computed units return through narrowed, which refuses what does not fit.
 */
#include "platform/core/decimal.h"

#include <algorithm>
#include <limits>

#include "platform/core/failure.h"

namespace qev {
namespace {

using Wide = __int128;

constexpr int most_decimals = 18;
// The bound is the same on both sides of zero, so the lowest 64-bit value is refused and a
// narrowed result can always change sign.
constexpr Wide most_units = std::numeric_limits<std::int64_t>::max();

[[noreturn]] void overflow() {
    refuse("Número demasiado grande");
}

Wide magnitude(Wide units) {
    return units < 0 ? -units : units;
}

Decimal narrowed(Wide units, int scale) {
    if (magnitude(units) > most_units) overflow();
    return Decimal::from_units(static_cast<std::int64_t>(units), scale);
}

// Times ten to the `places`, when they are positive.
Wide shifted(Wide units, int places) {
    // A negative count changes nothing; quotient relies on this to shift just one of its two
    // sides.
    for (; places > 0; --places) {
        if (__builtin_mul_overflow(units, 10, &units)) overflow();
    }
    return units;
}

Wide units_at(Decimal number, int scale) {
    return shifted(number.units(), scale - number.scale());
}

// dividend / divisor, times ten to the `places`, as a whole number.
Wide quotient(Wide dividend, Wide divisor, int places, Rounding rounding) {
    dividend = shifted(dividend, places);
    divisor = shifted(divisor, -places);
    const Wide whole = dividend / divisor;
    const Wide rest = magnitude(dividend % divisor);
    // Compares the rest with half the divisor without doubling it, which might overflow. 1.25 to
    // one decimal is 125 / 10: whole 12, rest 5, and 5 < 5 fails, so it becomes 13, or 1.3.
    if (rounding == Rounding::toward_zero || rest < magnitude(divisor) - rest) return whole;
    // The sign comes from the operands because `whole` may be 0: -5 / 10 must give -1.
    return (dividend < 0) == (divisor < 0) ? whole + 1 : whole - 1;
}

}  // namespace

std::optional<Decimal> Decimal::parse(QStringView text) {
    QStringView rest = text.trimmed();
    const bool negative = rest.startsWith(u'-');
    if (negative || rest.startsWith(u'+')) rest = rest.mid(1);

    Wide units = 0;
    int digits = 0;
    int scale = 0;
    bool after_point = false;
    for (const QChar character : rest) {
        if (character == u'.' && !after_point) {
            after_point = true;
            continue;
        }
        if (character < u'0' || character > u'9') return std::nullopt;
        units = units * 10 + (character.unicode() - u'0');
        ++digits;
        scale += after_point;
        // Checked at each digit, so the 128-bit total cannot overflow however long the text is.
        if (units > most_units || scale > most_decimals) return std::nullopt;
    }
    // Refuses a blank text, a lone sign and a lone point, while "5." and ".5" pass.
    if (digits == 0) return std::nullopt;
    return narrowed(negative ? -units : units, scale);
}

Decimal Decimal::rounded(int scale, Rounding rounding) const {
    if (scale == scale_) return *this;
    // More places only adds zeros, with no division to make.
    if (scale > scale_) return narrowed(shifted(units_, scale - scale_), scale);
    return narrowed(quotient(units_, 1, scale - scale_, rounding), scale);
}

std::optional<Decimal> Decimal::exactly(int scale) const {
    if (scale == scale_) return *this;
    const Wide units = quotient(units_, 1, scale - scale_, Rounding::toward_zero);
    // Tested here because narrowed would throw, and a number that does not fit is answered with
    // nothing.
    if (magnitude(units) > most_units) return std::nullopt;
    const Decimal rescaled = narrowed(units, scale);
    // 1.50 to one decimal is 1.5, the same value; 1.25 becomes 1.2, which differs, so nothing is
    // returned.
    return rescaled == *this ? std::optional{rescaled} : std::nullopt;
}

Decimal Decimal::times(Decimal factor, int scale, Rounding rounding) const {
    // The raw product has the decimals of both factors: 1.25 by 0.5 is 625 with three, and one
    // place fewer rounds it to 0.63.
    return narrowed(quotient(Wide{units_} * factor.units_, 1, scale - scale_ - factor.scale_, rounding), scale);
}

Decimal Decimal::divided_by(Decimal divisor, int scale, Rounding rounding) const {
    if (divisor.is_zero()) refuse("División por cero");
    // The divisor's decimals are added back: 1 / 0.3 to two places is 1000 / 3, so 3.33.
    return narrowed(quotient(units_, divisor.units_, scale - scale_ + divisor.scale_, rounding), scale);
}

Decimal Decimal::abs() const {
    return narrowed(magnitude(units_), scale_);
}

Text Decimal::text() const {
    // Padding leaves a digit before the point: 5 units at scale 2 become "005", then "0.05".
    Text written = Text::number(static_cast<qulonglong>(magnitude(units_))).rightJustified(scale_ + 1, u'0');
    if (scale_ > 0) written.insert(written.size() - scale_, u'.');
    if (units_ < 0) written.prepend(u'-');
    return written;
}

Decimal Decimal::operator-() const {
    // Widened before the sign changes, since the lowest 64-bit value has no positive counterpart.
    return narrowed(-Wide{units_}, scale_);
}

Decimal& Decimal::operator+=(Decimal other) {
    const int scale = std::max(scale_, other.scale_);
    return *this = narrowed(units_at(*this, scale) + units_at(other, scale), scale);
}

Decimal& Decimal::operator-=(Decimal other) {
    return *this += -other;
}

std::strong_ordering Decimal::compare(Decimal a, Decimal b) {
    const int scale = std::max(a.scale_, b.scale_);
    return units_at(a, scale) <=> units_at(b, scale);
}

}  // namespace qev
