/*
 * Checks which rows a walk yields and in what order, along with its counts, sums and last row.
 * Each test writes its own rows, builds a walk from an index, bounds such as from, after and
 * through, and conditions such as where and where_any, and compares the result with a written list
 * or with the same choice made in memory. Larger fills make the reading take several batches,
 * where a mistake in resuming would lose or repeat rows. The later tests change the table during a
 * walk, order equal rows that have no key, and read past the end.
 */
#include <algorithm>
#include <random>

#include "small_tables.h"

namespace qev {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Walks = TablesTest;

TEST_F(Walks, TextsOrderByCodePointAndTheEmptyDateComesFirst) {
    // The last two tell code points from UTF-16 units: ﬁ is U+FB01 and 😀 is U+1F600, but the
    // emoji's first unit, D83D, is below FB01 and would put it first.
    const std::vector<Text> ordered{"", " z", "=", "==", "A", "A B", "AB", "Z", "a", "Á", "Ñ", "ñ", "ﬁ", "😀"};
    // The codes go down from -1 as the names go up, so rows that came in the order of the key
    // would fail the comparison.
    for (int at = 0; const Text& name : ordered) db.insert(item, {1, --at, name});
    std::vector<Text> names;
    for (const Item& row : db.walk(item, BYNAME)) names.push_back(row.name);
    EXPECT_EQ(names, ordered);

    db.insert_all(item, {{2, 1, "", date_from_ymd(2026, 1, 2)}, {2, 2, "", date_from_ymd(1, 1, 1)}, {2, 3}});
    // The rows of the first part have no date either and would come before these, hence the
    // condition on the shelf. Row 3, with an empty date, precedes even the first day of year 1.
    EXPECT_THAT(codes(db.walk(item, BYDATE).where(&Item::shelf, 2)), ElementsAre(3, 2, 1));
    EXPECT_THAT(codes(db.walk(item, BYDATE).after(Date{})), ElementsAre(2, 1));
}

// Against the same selection made in memory, over enough rows to need several batches.
TEST_F(Walks, BoundsAndConditionsSelectTheSameRowsAsAFilter) {
    std::vector<Item> items;
    for (int shelf = 0; shelf < 4; ++shelf)
        for (int code = 0; code < 60; ++code) items.push_back({shelf, code});
    db.insert_all(item, items);

    // The fixed seed gives the same rounds at every run, so a round number in a failure can be
    // found again.
    std::mt19937 random{7};
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    // Keeps zero, one or two columns of the key: {2, 37} cut to one is {2}, which bounds by the
    // whole of shelf 2, and cut to none bounds nothing.
    const auto any_bound = [&] {
        Values prefix{below(4), below(60)};
        prefix.resize(below(3));
        return Selection::Bound{prefix, below(3) > 0};
    };
    // Compares only as many columns as the bound has. With {2} as an exclusive lower bound, row
    // (2, 5) is cut to {2}, equals it and is out, while (3, 0) is in. An empty prefix lets every
    // row through, even when the bound is exclusive.
    const auto within = [](const Item& row, const Selection::Bound& bound, bool is_lower) {
        Values key = item.key_of(&row);
        key.resize(bound.prefix.size());
        if (key == bound.prefix) return bound.inclusive || key.empty();
        return (key > bound.prefix) == is_lower;
    };
    for (int round = 0; round < 400; ++round) {
        const bool on_shelf = below(2);
        const int limit = below(on_shelf ? 4 : 60), test = below(6);
        const Member member = on_shelf ? &Item::shelf : &Item::code;
        const Selection selection{&item,        &item.key(), any_bound(), any_bound(), {{member, Is{test}, limit}},
                                  below(2) == 0};
        std::vector<Item> expected;
        for (const Item& row : items) {
            const int value = on_shelf ? row.shelf : row.code;
            // The same number picks Is{test} and passes[test], so these results must stay in the
            // order of the values of Is.
            const bool passes[] = {value == limit, value != limit, value<limit, value <= limit, value> limit,
                                   value >= limit};
            if (passes[test] && within(row, selection.lower, true) && within(row, selection.upper, false))
                expected.push_back(row);
        }
        if (selection.backwards) std::ranges::reverse(expected);

        const Walk<Item> walk{db, selection};
        ASSERT_EQ(walk.all(), expected) << "round " << round;
        ASSERT_EQ(walk.count(), std::ssize(expected));
        ASSERT_EQ(walk.any(), !expected.empty());
        // The last row is the last one in the walk's own direction: going backwards, it is the one
        // with the lowest key.
        ASSERT_EQ(walk.last(), expected.empty() ? std::nullopt : std::optional{expected.back()});
    }
}

TEST_F(Walks, ABoundMayHaveMoreDigitsThanItsField) {
    db.insert_all(item, {{1, 1, "", {}, -0.01_d}, {1, 2}, {1, 3, "", {}, 1.50_d}, {1, 4, "", {}, 1.51_d}});
    const Walk<Item> by_price = db.walk(item, BYPRICE);
    // Rounding the bound down to 1.50 would let code 3 in; on the next line, rounding 1.509 up to
    // 1.51 would let code 4 in.
    EXPECT_THAT(codes(by_price.from(1.505_d)), ElementsAre(4));
    EXPECT_THAT(codes(by_price.from(-0.001_d).through(1.509_d)), ElementsAre(2, 3));
    // A bound beyond what the column can hold selects nothing instead of failing.
    EXPECT_THAT(codes(by_price.from(999'999'999'999'999'999)), IsEmpty());
    EXPECT_EQ(by_price.sum(&Item::price), 3);
    EXPECT_EQ(by_price.from(2).sum(&Item::price), 0);
}

TEST_F(Walks, ContainingIsLiteralAndMindsCase) {
    db.insert_all(item, {{1, 1, "5% año"}, {1, 2, "AÑO"}, {1, 3}});
    const auto containing = [&](const char* part) {
        return codes(db.walk(item).where(&Item::name, Is::containing, part));
    };
    EXPECT_THAT(containing("%"), ElementsAre(1));
    EXPECT_THAT(containing("ño  "), ElementsAre(1));
    EXPECT_THAT(containing("_"), IsEmpty());
    // Spaces at the end of the sought text do not count, so a lone space is as good as nothing and
    // is found in every name, the empty one included.
    EXPECT_THAT(containing(" "), ElementsAre(1, 2, 3));
}

// Each as the same test made in memory, by which a list read whole filters its names: characters as stored, and no
// sign read as a pattern.
TEST_F(Walks, ContainingComparesAsStoredAlikeInMemoryAndOnTheEngine) {
    const std::vector<Text> names{"5% año",  "AÑO",     "",        "PÉREZ",    "Núñez",
                                  "a.b(c)*", "C:\\QEV", "O'N [1]", "^$|+?{1}", "x_y\\%"};
    for (int code = 0; const Text& name : names) db.insert(item, {1, ++code, name});
    const std::vector<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Spaces at the start do count: " año" is found in "5% año". An N followed by a combining
    // tilde is not the single character Ñ, so it finds nothing.
    const std::pair<Text, std::vector<int>> cases[] = {
        {"perez", {}},   {"PEREZ", {}}, {"PÉREZ", {4}}, {"é", {}},       {"ñ", {1, 5}},  {"Ñ", {2}},
        {"año  ", {1}},  {" año", {1}}, {" AÑO", {}},   {"N\u0303", {}}, {"%", {1, 10}}, {"_", {10}},
        {"\\", {7, 10}}, {"\\%", {10}}, {"\\q", {}},    {"'", {8}},      {"O'N", {8}},   {"[", {8}},
        {"[1]", {8}},    {"[a]", {}},   {".", {6}},     {"a.*", {}},     {"b(c)*", {6}}, {"B(C)", {}},
        {"^", {9}},      {"$|", {9}},   {"+?{1}", {9}}, {"   ", all},    {"", all},
    };
    for (const auto& [sought, expected] : cases) {
        SCOPED_TRACE(sought.toStdString());
        EXPECT_EQ(codes(db.walk(item).where(&Item::name, Is::containing, sought)), expected);
        std::vector<int> in_memory;
        for (std::size_t at = 0; at < names.size(); ++at)
            if (contains(names[at], sought)) in_memory.push_back(static_cast<int>(at) + 1);
        EXPECT_EQ(in_memory, expected);
    }
}

TEST_F(Walks, AConditionOnAnyOfSeveralColumnsPinsNoneOfThem) {
    stock(300);
    db.insert_all(item, {{2, 1, "n1"}, {2, 400, "n1"}});
    // Read in batches, so that a walk that took the shelf as fixed would lose rows.
    const auto twos = db.walk(item).where_any({&Item::shelf, &Item::code}, Is::equal, 2);
    EXPECT_THAT(codes(twos), ElementsAre(2, 1, 400));
    EXPECT_EQ(twos.count(), 3);
    // Code 295 has a 5 in its number but is not expected: only the name is looked at.
    EXPECT_THAT(codes(db.walk(item).from(1, 290).where_any({&Item::name}, Is::containing, "5")), ElementsAre(292, 299));
}

TEST_F(Walks, SurviveTheDeletionOfTheCurrentRowAndBlockNobody) {
    stock(300);
    Desk there{folder};
    std::vector<std::pair<Text, int>> met;
    for (const Item& row : db.walk(item, BYNAME)) {
        met.emplace_back(row.name, row.code);
        // Odd codes are removed on the walk's own connection and even ones on another, each while
        // it is the current row. The walk must go on from a row that is gone, and must hold no
        // lock that stops the other connection.
        ASSERT_TRUE((row.code % 2 ? db : there.db).remove(item, row.shelf, row.code));
    }
    EXPECT_EQ(met.size(), 300U);
    // The pairs compare by name and then by code, so rows of equal name must come in the order of
    // their codes.
    EXPECT_TRUE(std::ranges::is_sorted(met));
}

TEST_F(Walks, EqualRowsWithoutAKeyComeAsInserted) {
    std::vector<Remark> remarks;
    for (int at = 0; at < 200; ++at) remarks.push_back({at % 2 ? "odd" : "even", 0.5_d, Text::number(at)});
    db.insert_all(remark, remarks);
    int expected = 0;
    // The words hold the place of insertion, so the even rows must read 0, 2, 4 up to 198. The
    // bound 0.50 matches the stored 0.5, being the same number.
    for (const Remark& row : db.walk(remark).matching("even", 0.50_d)) EXPECT_EQ(row.words.toInt(), 2 * expected++);
    EXPECT_EQ(expected, 100);
    // Only the odd rows come after "even". Backwards, equal rows are reversed too: expected starts
    // at 100, so the first must read 2 * 99 + 1 = 199 and the last 1.
    for (const Remark& row : db.walk(remark).after("even").backwards())
        EXPECT_EQ(row.words.toInt(), 2 * --expected + 1);
    EXPECT_EQ(expected, 0);
}

TEST_F(Walks, PastTheEndTheRowIsLeftAlone) {
    stock(1);
    Cursor cursor = db.rows(item).cursor();
    Item row;
    EXPECT_TRUE(cursor.next(&row));
    EXPECT_FALSE(cursor.next(&row));
    // Asking again after the end gives false once more, and the row keeps what the last successful
    // read put in it.
    EXPECT_FALSE(cursor.next(&row));
    EXPECT_EQ(row.code, 1);
}

}  // namespace
}  // namespace qev
