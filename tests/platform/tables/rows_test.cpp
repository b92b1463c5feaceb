/*
 * Writes rows through the typed calls and through plain SQL and reads them back, to settle what a
 * stored value looks like afterwards and which writes are refused. The tests share the item and
 * remark tables that TablesTest sets up in a folder of each test's own; one test creates a further
 * table itself, since a Desk makes only those two. A refused write must leave the rows untouched,
 * so the tests of refusals end by reading the table again.
 */
#include "small_tables.h"
#include "support/manual_clock.h"

namespace qev {
namespace {

using testing::ElementsAre;
using Rows = TablesTest;

// Declared as the program reads it, and stored with a column of each type that a database may hold.
struct Kinds {
    int code{};
    Decimal whole, fraction, numeric, truth;
    Date day;
    Text fixed, words, absent;
};
inline constexpr Tag<Kinds> KINDS{"KINDS"};
// Values are compared by position, so the fields must keep the order of the columns in the test's
// CREATE TABLE and SELECT: truth is at 4 and fixed at 6.
inline const Table<Kinds> kinds{
    "kinds",
    0,
    {field(&Kinds::code, "code", number(4)), field(&Kinds::whole, "whole", number(15)),
     field(&Kinds::fraction, "fraction", number(9, 2)), field(&Kinds::numeric, "numeric", number(12, 2)),
     field(&Kinds::truth, "truth", number(1)), field(&Kinds::day, "day", date()),
     field(&Kinds::fixed, "fixed", text(6)), field(&Kinds::words, "words", long_text()),
     field(&Kinds::absent, "absent", long_text())},
    {key(KINDS, {&Kinds::code})}};

TEST_F(Rows, ComeBackAsTheyWereStored) {
    // The values fill their fields. The name with the emoji has 8 characters for text(8), though
    // 11 UTF-16 units; 9999.99 and -999.99 both take the 7 places of number(7, 2), point and sign
    // included. 10 October 1582 is among the days skipped when the Gregorian calendar came in.
    const std::vector<Item> items{
        {1, 1},
        {-9, 999999, "ñandú😀😀😀", date_from_ymd(1, 1, 1), 9999.99_d, 999'999'999'999'999'999},
        {1, 2, " '\\%?\":a", date_from_ymd(9999, 12, 31), -999.99_d, -1},
        {1, 3, "$1", date_from_ymd(1582, 10, 10), -0.05_d},
    };
    for (const Item& row : items) db.insert(item, row);
    for (const Item& row : items) EXPECT_EQ(db.find(item, row.shelf, row.code), row) << row.code;
    // Emptying the table lets the same four rows go in again through insert_all, which must store
    // them just as insert did.
    EXPECT_EQ(db.rows(item).remove_all(), 4);
    db.insert_all(item, items);
    for (const Item& row : items) EXPECT_EQ(db.find(item, row.shelf, row.code), row) << row.code;
}

TEST_F(Rows, TextsLoseTrailingBlanksAndCharactersThatCannotBeStored) {
    // These 21 characters are accepted in a field of 8, because the blanks at the end do not count
    // towards its width.
    db.insert(item, {1, 1, "a" + Text(20, u' ')});
    EXPECT_EQ(db.find(item, 1, 1)->name, "a");
    for (const char16_t unit : {u'\0', char16_t{0xD800}, char16_t{0xDC00}, char16_t{0xFEFF}, char16_t{0xFFFE}}) {
        const Text name = QChar{unit} + Text{"ab"};
        db.rows(item).set_all(&Item::name, name);
        // The search is given the name as it was before storing, so it finds the row only if the
        // sought text has its character replaced by U+FFFD too.
        EXPECT_EQ(db.walk(item, BYNAME).matching(name).first().value().name, "\uFFFDab");
    }
}

// Whatever asks for it, a value reaches its caller through the engine's own reading and its one conversion.
TEST_F(Rows, AValueOfEachTypeReadsTheSameByFindWalkSelectAndTheConsole) {
    db.execute(db.is_file() ? "CREATE TABLE kinds (code INTEGER PRIMARY KEY, whole INTEGER, fraction REAL, numeric "
                              "INTEGER, truth BOOLEAN, day TEXT, fixed CHAR(6), words TEXT, absent TEXT)"
                            : "CREATE TABLE kinds (code bigint PRIMARY KEY, whole bigint, fraction double precision, "
                              "numeric numeric(12, 2), truth bigint, day date, fixed char(6), words text, absent "
                              "text)");
    const Kinds written{1, -12345678901234, 2.5_d, -1234.56_d, 0, day("31/12/2026"), "ab", "ñandú, \"x\"\n"};
    db.insert(kinds, written);
    // A truth value is never written by the program, only made by the database.
    if (testing_on_postgresql()) db.execute("ALTER TABLE kinds ALTER truth TYPE boolean USING truth <> 0");
    // The only row has code 1, so truth turns from the 0 that was inserted into 1, hence
    // expected[4] below. The null put in absent must read as the empty text that written has
    // there.
    db.execute("UPDATE kinds SET truth = (code = 1), absent = NULL");
    Values expected = kinds.values_of(&written);
    expected[4] = Value{1};

    // A Value's equality ignores trailing blanks, which pad a char(n): its text is compared itself, on every road.
    std::vector<Text> fixed;
    // Also keeps the text of fixed for the last check. A missing row gives an empty list, which
    // cannot equal expected.
    const auto values = [&](const std::optional<Kinds>& row) {
        if (!row) return Values{};
        fixed.push_back(row->fixed);
        return kinds.values_of(&*row);
    };
    EXPECT_EQ(values(db.find(kinds, 1)), expected);
    EXPECT_EQ(values(db.walk(kinds).first()), expected);
    db.select("SELECT code, whole, fraction, numeric, truth, day, fixed, words, absent FROM kinds", {},
              [&](const SqlRow& row) {
                  EXPECT_EQ((Values{row.integer(0), row.decimal(1, 0), row.decimal(2, 2), row.decimal(3, 2),
                                    row.decimal(4, 0), row.date(5), row.text(6), row.text(7), row.text(8)}),
                            expected);
                  fixed.push_back(row.text(6));
              });
    if (testing_on_postgresql()) {
        std::vector<Values> typed;
        db.select_typed(
            Settings{folder.path()}, ManualClock{}, "SELECT * FROM kinds", false, [](const TypedColumns&) {},
            [&](const Values& row) {
                typed.push_back(row);
                fixed.push_back(row.at(6).text());
                return true;
            });
        EXPECT_THAT(typed, ElementsAre(expected));
    }
    // Find, walk and select each added one text, and select_typed a fourth on PostgreSQL.
    EXPECT_THAT(fixed, testing::AllOf(testing::SizeIs(testing_on_postgresql() ? 4 : 3), testing::Each(written.fixed)));
}

TEST_F(Rows, KeysThatDoNotFitFindNothing) {
    db.insert(item, {1, 1});
    // A key value is compared by its amount and never rounded to fit: 1.00 is shelf 1, 1.4 is no
    // shelf. A number beyond the column's range is merely not found, while a text given for a
    // numeric key is a programming error and throws.
    EXPECT_TRUE(db.find(item, 1.00_d, 1));
    EXPECT_FALSE(db.find(item, 1.4_d, 1));
    EXPECT_FALSE(db.exists(item, 1, 99'999'999'999));
    EXPECT_FALSE(db.remove(item, 1, 2));
    EXPECT_THROW(db.find(item, "1", 1), std::logic_error);
}

TEST_F(Rows, AValueTooWideIsRefusedByName) {
    const Text too_wide = "El valor no cabe en el campo ";
    const Item stored{1, 1, "a", {}, 5000};
    db.insert(item, stored);
    // Signs and decimals use up places: -10 needs three in number(2), 10000 needs eight in
    // number(7, 2) once written as 10000.00, and 0.001 has a third decimal.
    const std::pair<Item, const char*> cases[] = {{{100, 2}, "shelf"},
                                                  {{-10, 2}, "shelf"},
                                                  {{1, 2, "123456789"}, "name"},
                                                  {{1, 2, "", {}, 10000}, "price"},
                                                  {{1, 2, "", {}, 0.001_d}, "price"}};
    for (const auto& [row, name] : cases) {
        // The row {1, 3} would fit by itself; the check at the end shows that it is not stored
        // when its companion is refused.
        EXPECT_EQ(failure_of([&] { db.insert_all(item, {{1, 3}, row}); }), too_wide + name);
        EXPECT_EQ(failure_of([&] { db.update(item, stored, row); }), too_wide + name);
    }
    // Plain SQL meets the same limits on its results: 5000 * 2 is 10000, 1 - 11 is -10, and "a"
    // with eight more characters makes nine.
    EXPECT_EQ(failure_of([&] { db.execute("UPDATE item SET price = price * 2"); }), too_wide + "price");
    EXPECT_EQ(failure_of([&] { db.execute("UPDATE item SET shelf = shelf - ?", {11}); }), too_wide + "shelf");
    EXPECT_EQ(failure_of([&] { db.execute("UPDATE item SET name = name || ?", {"12345678"}); }), too_wide + "name");
    EXPECT_THAT(db.walk(item).all(), ElementsAre(stored));
}

TEST_F(Rows, ATransactionGoesOnAfterADuplicate) {
    stock(2);
    std::vector<Item> many;
    // Counting down puts the duplicate, code 2, last, after 998 rows that would go in. None of
    // them may remain.
    for (int code = 1000; code > 1; --code) many.push_back({1, code});
    db.transaction([&] {
        // PostgreSQL refuses further statements in a transaction after an error unless it goes
        // back to a savepoint, so each of these failures must be undone by itself for the next
        // call to work.
        EXPECT_THROW(db.insert(item, {1, 1}), DuplicateKey);
        EXPECT_THROW(db.insert_all(item, many), DuplicateKey);
        EXPECT_THROW(db.update(item, Item{1, 1}, Item{1, 2}), DuplicateKey);
        EXPECT_THROW(db.execute("UPDATE item SET code = 7"), DuplicateKey);
        EXPECT_FALSE(db.insert_if_missing(item, {1, 2, "other"}));
        EXPECT_TRUE(db.insert_if_missing(item, {1, 3}));
    });
    EXPECT_THAT(codes(db.walk(item)), ElementsAre(1, 2, 3));
    EXPECT_EQ(db.find(item, 1, 2)->name, "n2");
}

TEST_F(Rows, AnUpdateWritesOnlyWhatChanged) {
    const Item read{1, 1, "old", {}, 1};
    db.insert(item, read);
    // Another workstation changes the price after this one read the row. The update below finds
    // the same price in both of its rows, so it leaves that column out and the 2 survives.
    Desk{folder}.db.rows(item).set_all(&Item::price, 2);
    db.update(item, read, Item{1, 5, "new", {}, 1});
    EXPECT_THAT(db.walk(item).all(), ElementsAre(Item{1, 5, "new", {}, 2}));
    // The row now has code 5, so the key in read leads nowhere; that is reported even though there
    // is nothing to change.
    EXPECT_THROW(db.update(item, read, read), MissingRow);
}

TEST_F(Rows, WithoutAKeyAnUpdateReachesOneRow) {
    db.insert_all(remark, {{"a", 1, "x"}, {"a", 1, "y"}, {"a", 1, "y"}});
    // Two rows match the old values entirely, and only one may change: "xzz" would mean that both
    // had.
    db.update(remark, Remark{"a", 1, "y"}, Remark{"a", 1, "z"});
    Text words;
    for (const Remark& row : db.walk(remark)) words += row.words;
    EXPECT_EQ(words, "xzy");
}

}  // namespace
}  // namespace qev
