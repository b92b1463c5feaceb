/*
 * Checks text, values and number masks at the edges where they change: widths, ordering, range and
 * rounding. Fitting, ordering and masking each run a list of cases through one loop. No case
 * depends on another, so a new rule can be covered by a new row.
 */
#include "platform/core/mask.h"
#include "support/testing.h"

namespace qev {
namespace {

// The emoji takes two UTF-16 units but counts as one character. ß stays as it is, since turning it
// into SS would widen the text.
TEST(Text, WidthsCountCharacters) {
    EXPECT_EQ(cut("ñ😀ab", 2), "ñ😀");
    EXPECT_EQ(padded_left("ñ😀", 3), " ñ😀");
    EXPECT_EQ(padded_right("largo", 3), "largo");
    EXPECT_EQ(in_capitals("peñarol güí ß"), "PEÑAROL GÜÍ ß");
}

// Trailing blanks of the filter are dropped, so a blank filter matches even an empty text.
TEST(Text, FiltersAreLiteralAndCaseSensitive) {
    EXPECT_TRUE(contains("IVA 22%", "22%   "));
    EXPECT_TRUE(contains("", "  "));
    EXPECT_FALSE(contains("IVA 22", "I%2"));
    EXPECT_FALSE(contains("IVA 22", "iva"));
}

// In number(7, 2), 9999.99 and -999.99 both fill the seven places, while 10000 would need eight as
// 10000.00. A third decimal is refused unless it is zero, and 0.5 fits number(3, 2) as .50.
TEST(Value, FitsCountsTheSignAndThePoint) {
    const struct {
        Value value;
        FieldType type;
        bool fits;
    } cases[] = {
        {999, number(3), true},          {1000, number(3), false},        {-99, number(3), true},
        {-100, number(3), false},        {9999.99_d, number(7, 2), true}, {10000, number(7, 2), false},
        {-999.99_d, number(7, 2), true}, {-1000, number(7, 2), false},    {1.005_d, number(7, 2), false},
        {1.500_d, number(7, 2), true},   {0.5_d, number(3, 2), true},     {"ñandú  ", text(5), true},
        {"ñandúes", text(5), false},     {"ñandúes", long_text(), true},  {"12", number(3), false},
    };
    for (const auto& [value, type, fits] : cases) EXPECT_EQ(value.fits(type), fits) << testing::PrintToString(value);
}

// By UTF-16 unit the emoji, which starts with 0xD83D, would come before U+FB01.
TEST(Value, OrdersTextsByCodePointWithoutTrailingBlanks) {
    const Values ascending{"", " A", "=", "A", "A B", "Z", "a", "Ñ", "\uFB01", "😀"};
    for (std::size_t next = 1; next < ascending.size(); ++next) EXPECT_LT(ascending[next - 1], ascending[next]);
    EXPECT_EQ(Value{"A  "}, Value{"A"});
}

TEST(Slot, RefusesANumberThatItsVariableWouldWrap) {
    int code = 7;
    EXPECT_THROW(Slot{code}.set(5'000'000'000), Failure);
    EXPECT_EQ(code, 7);
}

TEST(Mask, IsAPositionalTemplate) {
    const struct {
        Value value;
        const char* mask;
        const char* shown;
    } cases[] = {
        {12345678901.5_d, "99999,999,999.99", "12345,678,901.50"},
        {110203004, "9,9,99,99,999", "1,1,02,03,004"},
        {123456.789_d, "99,99,999.99", " 1,23,456.79"},
        {0, "9,999.99", "    0.00"},
        {-123, "9,999", " -123"},
        {-0.004_d, "99.99", " 0.00"},
        {999.995_d, "9,999.99", "1,000.00"},
        {-1234567, "9,999", "-1234,567"},
        {0.5_d, ".99", ".50"},
        {1234567, "9.999.999", "1.234.567"},
        {Decimal::from_units(INT64_MAX, 2), "9,999.99", "92233720368547,758.07"},
        {Decimal::from_units(-INT64_MAX, 0), "999,999", "-9223372036854775,807"},
        {-0.5_d, ".99", "-.50"},
        {0.05_d, ".9", ".1"},
        {7, "9.99", "7.00"},
        {day("05/03/2026"), "99/99/99", "05/03/26"},
        {Date{}, "99/99/9999", "  /  /    "},
        {"ñandú", "!X!", "ÑaN"},
        {-1.50_d, "", "-1.50"},
    };
    // Digits beyond the mask are kept, but without further separators: -1234567 under 9,999 gives
    // -1234,567. Rounding comes before the sign, so -0.004 shows no minus.
    for (const auto& [value, mask, shown] : cases) EXPECT_EQ(masked(value, mask), shown);
    EXPECT_EQ(mask_for(number_of_mask("9,999.99")), "9999.99");
}

}  // namespace
}  // namespace qev
