// Tables whose declarations gained columns after they were stored.
#include "small_tables.h"

namespace qev {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// Gives the failure's text as std::string, which the string matchers below can compare and search.
std::string message_of(const std::function<void()>& action) {
    return failure_of(action).toStdString();
}

// Writes each pair as table.column and keeps the reported order, so a test can pin that order too.
std::vector<Text> names_of(const std::vector<MissingColumn>& missing) {
    std::vector<Text> names;
    for (const auto& [table, column] : missing) names.push_back(Text{table->name()} + u'.' + column->name);
    return names;
}

// As an older program left them: two of item's columns are not there yet.
class Growing : public TablesTest {
protected:
    void SetUp() override {
        stock(3);
        // The index goes before the columns because an engine may refuse to drop a column that an
        // index still uses.
        db.execute("DROP INDEX bydate");
        db.execute("ALTER TABLE item DROP COLUMN since");
        db.execute("ALTER TABLE item DROP COLUMN global");
    }

    const std::vector<const TableSchema*> both{&item, &remark};
};

TEST_F(Growing, AMissingColumnIsSeenAndReadingItFails) {
    EXPECT_TRUE(db.lacks_any(both));
    EXPECT_THAT(names_of(db.missing_columns(both)), testing::ElementsAre("item.since", "item.global"));
    EXPECT_EQ(message_of([&] { db.require_current(both); }),
              "La estructura de las tablas es anterior a este programa. Ejecute qev-setup.");
    // remark was left untouched in SetUp, so asking about it alone must not pick up what item
    // lacks.
    EXPECT_FALSE(db.lacks_any({&remark}));

    // Neither engine takes a quoted name that matches no column for a text.
    EXPECT_THROW(db.walk(item).all(), Failure);
    // An engine that took the unmatched quoted name for a text would return the word since for
    // every row instead of failing.
    EXPECT_THROW(db.select(R"(SELECT "since" FROM item)", {}, [](const SqlRow&) {}), Failure);
    EXPECT_THROW(db.execute(R"(CREATE INDEX oddity ON item ("nothing"))"), Failure);
}

TEST_F(Growing, SetUpAddsTheColumnsBlankAndCheckedKeepsTheRowsAndThenChangesNothing) {
    db.create_missing(both);
    EXPECT_FALSE(db.lacks_any(both));
    EXPECT_THAT(db.missing_columns(both), IsEmpty());
    const std::vector<Item> rows = db.walk(item).all();
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[2], (Item{1, 3, "n3"}));
    // Dropping the column discarded its values, so all three dates are now equally blank and the
    // rows are expected in code order.
    EXPECT_EQ(codes(db.walk(item, BYDATE)), (std::vector{1, 2, 3}));

    // One followed by 18 zeros still fits a 64-bit integer, so the refusal has to come from a
    // limit on the added column itself. The insert below tries the same size with a negative sign.
    EXPECT_THAT(message_of([&] { db.execute("UPDATE item SET global = 1000000000000000000"); }), HasSubstr("global"));
    EXPECT_THAT(message_of([&] {
                    db.insert(item, {1, 9, "", {}, {}, -1'000'000'000'000'000'000});
                }),
                HasSubstr("global"));

    // Filling the added columns with values that are not blank shows whether a second
    // create_missing would reset them.
    db.update(item, rows[0], Item{1, 1, "n1", date_from_ymd(2024, 5, 1), Decimal{7}, 12});
    db.create_missing(both);
    EXPECT_EQ(db.find(item, 1, 1), (Item{1, 1, "n1", date_from_ymd(2024, 5, 1), Decimal{7}, 12}));
}

TEST_F(Growing, ColumnsAreAddedWithTheRestOfTheTransactionOrNotAtAll) {
    // The failure leaves the action after the columns and a row were added, so both must be undone
    // together.
    EXPECT_THROW(db.transaction([&] {
        db.create_missing(both);
        db.insert(item, {1, 4, "n4"});
        refuse("Interrumpido");
    }),
                 Failure);
    EXPECT_TRUE(db.lacks_any(both));

    db.transaction([&] {
        db.create_missing(both);
        db.insert(item, {1, 4, "n4"});
    });
    EXPECT_EQ(codes(db.walk(item)), (std::vector{1, 2, 3, 4}));
}

TEST_F(Growing, WhatTheStoredTablesHaveBeyondTheirDeclarationsIsLeftAlone) {
    db.create_missing(both);
    // The default fills the three stored rows and also the later insert, whose declaration knows
    // nothing of newer, hence four fives.
    db.execute("ALTER TABLE item ADD COLUMN newer INTEGER NOT NULL DEFAULT 5");
    db.execute("CREATE INDEX bynewer ON item (newer)");
    EXPECT_FALSE(db.lacks_any(both));
    db.create_missing(both);
    db.insert(item, {1, 4, "n4"});
    std::vector<std::int64_t> newer;
    db.select("SELECT newer FROM item ORDER BY code", {},
              [&](const SqlRow& row) { newer.push_back(row.big_integer(0)); });
    EXPECT_EQ(newer, (std::vector<std::int64_t>{5, 5, 5, 5}));

    // No declared column is missing at this point, so only the dropped index can make lacks_any
    // true.
    db.execute("DROP INDEX byname");
    EXPECT_TRUE(db.lacks_any(both)) << "a missing index is missing too";
}

}  // namespace
}  // namespace qev
