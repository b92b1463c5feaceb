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
        return failure_of([&] { db.select_typed(settings, sql, false); }).toStdString();
    }

    Settings settings{folder.path()};
};

TEST_F(Typed, ASelectionRunsAsItStandsOnAConnectionThatOnlyReads) {
    const TypedResult result =
        db.select_typed(settings, "SELECT code, name, price, since, '?' AS mark FROM item WHERE shelf = 2", false);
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

TEST_F(Typed, ASelectionOfTheReaderRoleReadsTheCompanysTablesAndNothingElse) {
    EXPECT_THAT(db.prepare_reader_role(settings), testing::AnyOf(testing::IsEmpty(), testing::SizeIs(1)));
    db.execute("CREATE SEQUENCE counter");
    const auto as_reader = [&](const Text& sql) { return db.select_typed(settings, sql, true); };
    EXPECT_EQ(as_reader("SELECT current_user, count(*) FROM item").rows.at(0),
              (Values{db.reader_role(settings), Decimal{3}}));
    // Every workstation's session, its own included, and the files of the server.
    for (const Text& sql :
         {Text{"SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE pid <> pg_backend_pid()"},
          Text{"SELECT pg_read_file('postgresql.conf')"}, Text{"SELECT nextval('counter')"}}) {
        EXPECT_THAT(failure_of([&] { as_reader(sql); }).toStdString(), testing::Not(testing::Eq("(no failure)")))
            << sql.toStdString();
    }
    EXPECT_EQ(db.walk(item).all().size(), 3U);
}

TEST_F(Typed, AChangeRunsApartAndIsCommittedWithinTheWriteTransactionOrUndone) {
    EXPECT_THAT(failure_of([&] { db.change_typed(settings, "DELETE FROM item"); }).toStdString(),
                HasSubstr("transacción"));
    db.transaction([&] {
        TypedChange change = db.change_typed(settings, "DELETE FROM item WHERE shelf = 1");
        EXPECT_EQ(change.result().written, 2);
        change.commit();
    });
    EXPECT_EQ(db.walk(item).all().size(), 1U);

    EXPECT_THROW(db.transaction([&] {
        TypedChange change = db.change_typed(settings, "DELETE FROM item");
        throw Failure{"más tarde"};
    }),
                 Failure);
    EXPECT_EQ(db.walk(item).all().size(), 1U);
    EXPECT_EQ(failure_of([&] {
                  db.transaction([&] { db.change_typed(settings, "DELETE FROM item; DELETE FROM remark").commit(); });
              }),
              "Ingrese una sola sentencia");
    EXPECT_EQ(db.walk(item).all().size(), 1U);
}

// Nothing that a statement does to its session reaches this workstation's writes.
TEST_F(Typed, AChangeLeavesTheWorkstationsSessionAsItWas) {
    for (const char* sql : {"SET search_path TO otra", "SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY",
                            "DEALLOCATE ALL", "SET ROLE NONE", "SELECT pg_advisory_unlock_all()"}) {
        db.transaction([&] { db.change_typed(settings, sql).commit(); });
        const int code = static_cast<int>(db.walk(item).all().size()) + 10;
        db.insert(item, {3, code, "tras " + Text::number(code)});
    }
    EXPECT_EQ(db.walk(item).all().size(), 8U);
}

}  // namespace
}  // namespace qev
