/*
 * Checks the declared tables against the structs that hold their rows, and against one another.
 * The first test walks typed_tables(), because counting and addressing a struct's members needs
 * its type at compile time; the other two walk declared_tables(), whose TableSchema pointers
 * suffice for names, numbers and field types. Comparing the sizes of the two lists ties them
 * together, so a table added to one alone fails.
 */
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

#include "typed_tables.h"

namespace qev {
namespace {

Slot::Storage storage_for(FieldType type) {
    if (type.kind == ValueKind::text) return Slot::Storage::text;
    if (type.kind == ValueKind::date) return Slot::Storage::date;
    // Decimals are tested before width: a field 5 wide with 2 decimals is a decimal, though its
    // width alone would make it an int32.
    if (type.decimals > 0) return Slot::Storage::decimal;
    // Nine digits fit an int32, since 999,999,999 is below 2,147,483,647; ten may not.
    return type.width <= 9 ? Slot::Storage::int32 : Slot::Storage::int64;
}

// Stands for a member of whatever type in member_count(). The conversion needs no body, as it is
// named only inside a requires expression, which is not evaluated.
struct AnyMember {
    template <class T>
    operator T() const;
};

// The most initialisers that the struct takes.
template <class Row, class... Members>
constexpr std::size_t member_count() {
    // Tries one more initialiser until the struct refuses it. With three members, one, two and
    // three are accepted, four are not, and the answer is 3.
    if constexpr (requires { Row{Members{}..., AnyMember{}}; }) {
        return member_count<Row, Members..., AnyMember>();
    } else {
        return sizeof...(Members);
    }
}

template <class Row>
void expect_one_column_for_each_member(const Table<Row>& table) {
    SCOPED_TRACE(table.name());
    Row row{};
    std::set<void*> addresses;
    for (const Column& column : table.columns()) {
        ASSERT_TRUE(column.member.row_type() == typeid(Row)) << column.name;
        // Two columns bound to one member give the same address, and the second insert fails.
        EXPECT_TRUE(addresses.insert(column.member.in(&row).address()).second) << column.name;
        EXPECT_EQ(column.member.storage(), storage_for(column.type)) << column.name;
    }
    // The addresses are distinct, so a smaller set means a member without a column.
    EXPECT_EQ(addresses.size(), member_count<Row>());
}

TEST(Schema, EachMemberHasOneColumnOfItsType) {
    std::apply([](const auto&... table) { (expect_one_column_for_each_member(table), ...); }, typed_tables());
    EXPECT_EQ(std::tuple_size_v<decltype(typed_tables())>, declared_tables().size());
}

// In SQL, tables and indexes share one set of names, whatever their case.
TEST(Schema, NamesAndNumbersAreUnique) {
    std::set<Text> names;
    std::set<int> numbers;
    for (const TableSchema* table : declared_tables()) {
        SCOPED_TRACE(table->name());
        EXPECT_TRUE(names.insert(in_capitals(table->name())).second);
        EXPECT_TRUE(numbers.insert(table->number()).second);
        for (const Index& index : table->indexes()) EXPECT_TRUE(names.insert(index.name).second) << index.name;

        std::set<std::string> columns;
        for (const Column& column : table->columns()) EXPECT_TRUE(columns.insert(column.name).second) << column.name;
    }
}

TEST(Schema, AFieldIsTheSameInEveryTable) {
    const auto description = [](const Column& column) {
        return std::tuple{column.attribute, column.type.kind, column.type.width, column.type.decimals};
    };
    std::map<std::string, const Column*> first_by_name;
    std::map<int, std::string> name_by_attribute;
    for (const TableSchema* table : declared_tables()) {
        for (const Column& column : table->columns()) {
            SCOPED_TRACE(std::string{table->name()} + "." + column.name);
            // emplace() keeps an entry that is already there, so a name's first column is compared
            // with itself and later ones with that first.
            EXPECT_EQ(description(column), description(*first_by_name.emplace(column.name, &column).first->second));
            // Zero may be shared by columns of different names, so it identifies no field.
            if (column.attribute == 0) continue;
            EXPECT_EQ(column.name, name_by_attribute.emplace(column.attribute, column.name).first->second);
        }
    }
}

}  // namespace
}  // namespace qev
