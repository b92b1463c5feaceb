// A stored table brought to a declaration that has changed since.
#include "small_tables.h"

namespace qev {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Left out of the stored item's declaration, so an upgrade to a table that carries it has an index
// to add.
inline constexpr Tag<Item> BYCODE{"BYCODE"};

// Item as a later program declares it.
std::unique_ptr<Table<Item>> item_with(FieldType name, bool indexed_by_code = false) {
    std::vector<Index> indexes{key(ITEM, {&Item::shelf, &Item::code}), tag(BYNAME, {&Item::name}),
                               tag(BYDATE, {&Item::since}), tag(BYPRICE, {&Item::price})};
    // With BYCODE the table differs from the stored one by an index as well as by a column, so one
    // upgrade has both to bring about.
    if (indexed_by_code) indexes.push_back(tag(BYCODE, {&Item::code}));
    return std::make_unique<Table<Item>>(
        "item", 0,
        std::vector<Column>{field(&Item::shelf, "shelf", number(2)), field(&Item::code, "code", number(6)),
                            field(&Item::name, "name", name), field(&Item::since, "since", date()),
                            field(&Item::price, "price", number(7, 2)), field(&Item::global, "global", number(18))},
        indexes);
}

// BYDATE orders by price as well.
std::unique_ptr<Table<Item>> item_by_date_and_price() {
    return std::make_unique<Table<Item>>(
        "item", 0,
        std::vector<Column>{field(&Item::shelf, "shelf", number(2)), field(&Item::code, "code", number(6)),
                            field(&Item::name, "name", text(8)), field(&Item::since, "since", date()),
                            field(&Item::price, "price", number(7, 2)), field(&Item::global, "global", number(18))},
        std::vector<Index>{key(ITEM, {&Item::shelf, &Item::code}), tag(BYNAME, {&Item::name}),
                           tag(BYDATE, {&Item::since, &Item::price}), tag(BYPRICE, {&Item::price})});
}

class Upgrade : public TablesTest {
protected:
    // The rows go in before the test's body runs, so every upgrade here meets a table that already
    // holds data: codes 1 to 3, the second row being {1, 2, "n2"}.
    Upgrade() { stock(3); }

    std::string refusal(const TableSchema& table) {
        return failure_of([&] { db.upgrade({&table}); }).toStdString();
    }
    // Tells whether the table reorg_item exists by selecting from it: a selection that goes
    // through means that it does, and a failure counts as its absence.
    bool reorg_is_left() {
        return failure_of([&] { db.select("SELECT 1 FROM reorg_item", {}, [](const SqlRow&) {}); }) == "(no failure)";
    }
};

TEST_F(Upgrade, WidensATextAndAddsAnIndexKeepingEveryRowAndThenChangesNothing) {
    const auto wider = item_with(text(12), true);
    EXPECT_FALSE(db.lacks_any({&item}));
    EXPECT_TRUE(db.lacks_any({wider.get()}));

    EXPECT_THAT(db.upgrade({wider.get()}), ElementsAre("item: reconstruida, con sus 3 filas."));
    EXPECT_FALSE(db.lacks_any({wider.get()}));
    EXPECT_FALSE(reorg_is_left());
    EXPECT_EQ(codes(db.walk(item, BYNAME)), (std::vector{1, 2, 3}));
    EXPECT_EQ(db.walk(item).all()[1], (Item{1, 2, "n2"}));
    // Twelve characters fill the new width exactly and are taken; the thirteen of the next line
    // are refused by the column's name.
    db.insert(*wider, {1, 9, "doce letras."});
    EXPECT_THAT(failure_of([&] { db.insert(*wider, {1, 10, "trece letras."}); }).toStdString(), HasSubstr("name"));
    EXPECT_THAT(db.upgrade({wider.get()}), IsEmpty());
}

TEST_F(Upgrade, RemakesAnIndexWhoseColumnsChanged) {
    const auto changed = item_by_date_and_price();
    EXPECT_TRUE(db.lacks_any({changed.get()}));
    // Nothing is reported, for no rows were rebuilt, though the index did change: the next two
    // checks show that the stored table now fits the new declaration and no longer fits item's.
    EXPECT_THAT(db.upgrade({changed.get()}), IsEmpty());
    EXPECT_FALSE(db.lacks_any({changed.get()}));
    // Both declarations call the index BYDATE, so a comparison by name alone would find no
    // difference here.
    EXPECT_TRUE(db.lacks_any({&item}));
    EXPECT_EQ(codes(db.walk(item)), (std::vector{1, 2, 3}));
}

TEST_F(Upgrade, RefusesANarrowerTextOrAChangedKindNamingTheColumnAndChangesNothing) {
    // A name such as "n2" would fit in four characters, yet the narrower declaration is enough for
    // the refusal. The table made inside the call lives until the whole expression ends, so the
    // pointer that refusal hands on stays valid.
    EXPECT_THAT(refusal(*item_with(text(4))), HasSubstr("La columna name de la tabla item sería más angosta"));
    EXPECT_THAT(refusal(*item_with(number(8))), HasSubstr("La columna name de la tabla item cambiaría de tipo"));
    EXPECT_FALSE(db.lacks_any({&item}));
    EXPECT_EQ(codes(db.walk(item)), (std::vector{1, 2, 3}));
}

TEST_F(Upgrade, AFailureHalfwayChangesNothing) {
    const auto wider = item_with(text(12), true);
    int writes = 0;
    db.before_write = [&] {
        // Four calls pass and the fifth throws, so the upgrade is already under way when it fails.
        // With fewer than five calls "disco lleno" would not come, and the test would fail rather
        // than pass for nothing.
        if (++writes == 5) throw Failure{"disco lleno"};
    };
    EXPECT_EQ(failure_of([&] { db.upgrade({wider.get()}); }), "disco lleno");
    db.before_write = {};
    EXPECT_TRUE(db.lacks_any({wider.get()}));
    EXPECT_FALSE(reorg_is_left());
    EXPECT_EQ(codes(db.walk(item, BYNAME)), (std::vector{1, 2, 3}));
    // The twelve characters that the wider name would hold are still refused through item.
    EXPECT_THAT(failure_of([&] { db.insert(item, {1, 9, "nueve letras"}); }).toStdString(), HasSubstr("name"));
}

}  // namespace
}  // namespace qev
