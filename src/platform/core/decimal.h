// Exact decimal numbers. Nothing here rounds unless the call says how, and an overflow is a Failure.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>

#include "platform/core/text.h"

namespace qev {

enum class Rounding { half_away_from_zero, toward_zero };

class Decimal {
public:
    constexpr Decimal() = default;
    template <std::integral Integer>
    constexpr Decimal(Integer whole) : units_{static_cast<std::int64_t>(whole)} {}

    // from_units(1250, 2) is 12.50.
    static constexpr Decimal from_units(std::int64_t units, int scale) { return {units, scale}; }
    // An optional sign, digits and at most one point; blanks around are ignored.
    static std::optional<Decimal> parse(QStringView text);
    static std::optional<Decimal> parse(const Text& text) { return parse(QStringView{text}); }

    constexpr std::int64_t units() const { return units_; }
    constexpr int scale() const { return scale_; }
    constexpr bool is_zero() const { return units_ == 0; }

    Decimal rounded(int scale, Rounding rounding) const;
    // The same number with another scale, if no digit is lost.
    std::optional<Decimal> exactly(int scale) const;
    Decimal times(Decimal factor, int scale, Rounding rounding) const;
    Decimal divided_by(Decimal divisor, int scale, Rounding rounding) const;
    Decimal abs() const;

    // Plain: "-1234.50".
    Text text() const;

    Decimal operator-() const;
    Decimal& operator+=(Decimal other);
    Decimal& operator-=(Decimal other);
    friend Decimal operator+(Decimal a, Decimal b) { return a += b; }
    friend Decimal operator-(Decimal a, Decimal b) { return a -= b; }

    // By value: 1.5 equals 1.50.
    friend std::strong_ordering operator<=>(Decimal a, Decimal b) { return compare(a, b); }
    friend bool operator==(Decimal a, Decimal b) { return compare(a, b) == 0; }

private:
    constexpr Decimal(std::int64_t units, int scale) : units_{units}, scale_{scale} {}
    static std::strong_ordering compare(Decimal a, Decimal b);

    std::int64_t units_ = 0;
    int scale_ = 0;
};

// 1234.50_d, read digit by digit.
consteval Decimal operator""_d(const char* digits) {
    std::int64_t units = 0;
    int scale = -1;
    for (; *digits; ++digits) {
        if (*digits == '.') {
            scale = 0;
        } else if (*digits != '\'') {
            units = units * 10 + (*digits - '0');
            if (scale >= 0) ++scale;
        }
    }
    return Decimal::from_units(units, scale < 0 ? 0 : scale);
}

}  // namespace qev
