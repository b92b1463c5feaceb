// What the monkey types: values that the tables hold, so as to get past the rules, and others made to hurt.
#pragma once

#include <map>

#include "monkey/dice.h"
#include "platform/screens/field.h"
#include "platform/tables/database.h"

namespace qev {

class Vocabulary {
public:
    explicit Vocabulary(Database& db);

    Text likely(const Field& field, Dice& dice) const;
    static Text made_up(FieldType type, Dice& dice);
    static Text nasty(Dice& dice);

private:
    using Shape = std::tuple<ValueKind, int, int>;

    // A column's help topic is the same in every table that has the column.
    std::map<int, std::vector<Text>> by_topic_;
    std::map<Shape, std::vector<Text>> by_shape_;
};

}  // namespace qev
