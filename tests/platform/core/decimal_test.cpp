/*
 * Checks decimal numbers that carry their own scale: sums, rounding, products, quotients and
 * parsing. Comparison goes by value, so 1.5 equals 1.500, while the text keeps the digits of the
 * scale. The calls that may lose digits are told how many decimals to keep and how to round, and a
 * result that does not fit is a Failure.
 */
#include <limits>

#include "support/testing.h"

namespace qev {
namespace {

constexpr auto half_away = Rounding::half_away_from_zero;

TEST(Decimal, AddsAndComparesAcrossScales) {
    // The sum takes the longer scale of the two, hence 0.30 and not 0.3.
    EXPECT_EQ((0.1_d + 0.20_d).text(), "0.30");
    EXPECT_EQ((1 - 1.05_d).text(), "-0.05");
    EXPECT_EQ(1.5_d, 1.500_d);
    EXPECT_LT(0.000000000000000001_d, Decimal{std::numeric_limits<std::int64_t>::max()});
}

TEST(Decimal, RoundsAsTheCallSaysAndAlikeOnBothSidesOfZero) {
    const struct {
        Decimal number, nearest, truncated;
    } cases[] = {{2.675_d, 2.68_d, 2.67_d}, {2.6749_d, 2.67_d, 2.67_d}, {0.005_d, 0.01_d, 0}, {9.999_d, 10, 9.99_d}};
    for (const auto& [number, nearest, truncated] : cases) {
        // Each case is also tried with its sign changed, so 0.005 gives 0.01 and -0.005 gives
        // -0.01.
        EXPECT_EQ(number.rounded(2, half_away), nearest);
        EXPECT_EQ((-number).rounded(2, half_away), -nearest);
        EXPECT_EQ(number.rounded(2, Rounding::toward_zero), truncated);
        EXPECT_EQ((-number).rounded(2, Rounding::toward_zero), -truncated);
    }
    EXPECT_EQ((1.50_d).exactly(1)->text(), "1.5");
    // The second decimal would be lost, so there is no result, where 1.50 gives up just a zero.
    EXPECT_FALSE((1.55_d).exactly(1));
}

TEST(Decimal, MultipliesAndDividesThroughWideIntermediates) {
    // Without their points the factors multiply to about 3.9e20, beyond 64 bits, though the
    // rounded result fits.
    EXPECT_EQ((99'999'999'999.99_d).times(39.123456_d, 2, half_away), 3'912'345'599'999.61_d);
    EXPECT_EQ((3'912'345'599'999.61_d).divided_by(39.123456_d, 2, half_away), 99'999'999'999.99_d);
    EXPECT_EQ(Decimal{1}.divided_by(-8, 2, half_away), -0.13_d);
    EXPECT_EQ(Decimal{-1}.divided_by(-8, 2, half_away), 0.13_d);
    EXPECT_EQ((1.2345_d).divided_by(2, 1, half_away), 0.6_d);
}

TEST(Decimal, RefusesWhatItCannotHold) {
    const Decimal largest = std::numeric_limits<std::int64_t>::max();
    EXPECT_THROW(largest + 1, Failure);
    EXPECT_THROW(largest.times(largest, 4, half_away), Failure);
    // One decimal more needs ten times the stored number, which overflows; exactly answers with no
    // value instead of throwing.
    EXPECT_THROW(largest.rounded(1, half_away), Failure);
    EXPECT_FALSE(largest.exactly(1));
    EXPECT_EQ(failure_of([&] { largest.divided_by(0.00_d, 2, half_away); }), "División por cero");
}

TEST(Decimal, ParsesOnlyPlainNumbers) {
    EXPECT_EQ(Decimal::parse(" -12.50 ")->text(), "-12.50");
    EXPECT_EQ(Decimal::parse("+.5"), 0.5_d);
    EXPECT_EQ(Decimal::parse("7."), 7_d);
    // The last text is one more than the largest 64-bit integer.
    for (const char* text : {"", "-", ".", "1.2.3", "1,000", "1e3", "1 2", "9223372036854775808"}) {
        EXPECT_FALSE(Decimal::parse(text)) << text;
    }
}

}  // namespace
}  // namespace qev
