// Statements typed by a person.
#include "platform/core/settings.h"
#include "small_tables.h"

namespace qev {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Typed : public TablesTest {
protected:
    void SetUp() override {
        if (!testing_on_postgresql()) GTEST_SKIP() << "A database of one machine takes no typed statements";
        stock(2);
        db.insert(item, {2, 5, "otro", {}, 12.5_d});
    }

    std::string refusal(const Text& sql) {
        return failure_of([&] { db.select_typed(settings, sql); }).toStdString();
    }

    Settings settings{folder.path()};
};

TEST_F(Typed, ASelectionRunsAsItStandsOnAConnectionThatOnlyReads) {
    const TypedResult result =
        db.select_typed(settings, "SELECT code, name, price, since, '?' AS mark FROM item WHERE shelf = 2");
    EXPECT_THAT(result.columns, ElementsAre("code", "name", "price", "since", "mark"));
    ASSERT_EQ(result.rows.size(), 1U);
    EXPECT_EQ(result.rows[0], (Values{5, "otro", 12.5_d, Date{}, "?"}));
    EXPECT_EQ(result.types[2].decimals, 2);

    EXPECT_THAT(refusal("SELECT 1; DELETE FROM item"), testing::Eq("Ingrese una sola sentencia"));
    EXPECT_THAT(refusal("SELECT * INTO copied FROM item"), HasSubstr("read-only"));
    EXPECT_THAT(refusal("DELETE FROM item"), HasSubstr("read-only"));
    EXPECT_THAT(refusal("SELECT set_config('transaction_read_only', 'off', true)"), HasSubstr("read"));
    EXPECT_THAT(refusal("SELECT nothing FROM item"), HasSubstr("nothing"));
    EXPECT_EQ(db.walk(item).all().size(), 3U);
}

TEST_F(Typed, AChangeRunsInTheWriteTransactionAndGoesWithIt) {
    EXPECT_THAT(failure_of([&] { db.change_typed("DELETE FROM item"); }).toStdString(), HasSubstr("transacción"));
    db.transaction([&] { EXPECT_EQ(db.change_typed("DELETE FROM item WHERE shelf = 1").written, 2); });
    EXPECT_EQ(db.walk(item).all().size(), 1U);

    EXPECT_THROW(db.transaction([&] {
        db.change_typed("DELETE FROM item");
        throw Failure{"más tarde"};
    }),
                 Failure);
    EXPECT_EQ(db.walk(item).all().size(), 1U);
    EXPECT_EQ(failure_of([&] { db.transaction([&] { db.change_typed("DELETE FROM item; DELETE FROM remark"); }); }),
              "Ingrese una sola sentencia");
    EXPECT_EQ(db.walk(item).all().size(), 1U);
}

}  // namespace
}  // namespace qev
