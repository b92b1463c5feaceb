/*
 * Gathers the values stored in a database and hands them out as things to type. The constructor
 * reads every declared table once and files the texts under the column's help topic and under its
 * shape: kind, width and decimals. A field is later matched by topic, then by shape, and failing
 * both gets an invented value.
 */
#include "monkey/vocabulary.h"

#include <set>

namespace qev {

Vocabulary::Vocabulary(Database& db) {
    for (const TableSchema* table : declared_tables()) {
        // Sets keep a value once per column, however many rows repeat it. A column enters the map
        // only with its first text, so no list built from it is empty and the dice always have
        // something to choose from.
        std::map<const Column*, std::set<Text>> stored;
        const std::shared_ptr<void> row = table->blank_row();
        for (Cursor cursor = db.rows(*table).cursor(); cursor.next(row.get());) {
            for (const Column& column : table->columns()) {
                const Value value = column.member.of(row.get());
                if (!value.is_blank() && column.type.width <= 40) stored[&column].insert(value.plain_text());
            }
        }
        for (const auto& [column, texts] : stored) {
            const auto [kind, width, decimals] = column->type;
            std::ranges::copy(texts, std::back_inserter(by_shape_[{kind, width, decimals}]));
            // Topic 0 means that the column has none; filing it would mix unrelated columns.
            if (column->help_topic()) std::ranges::copy(texts, std::back_inserter(by_topic_[column->help_topic()]));
        }
    }
}

Text Vocabulary::likely(const Field& field, Dice& dice) const {
    const FieldType type = field.form().type;
    if (const auto same = by_topic_.find(field.look.help_topic); same != by_topic_.end())
        return dice.among(same->second);
    const auto alike = by_shape_.find({type.kind, type.width, type.decimals});
    return alike == by_shape_.end() ? made_up(type, dice) : dice.among(alike->second);
}

// Looks only at the kind, so a value may be too long for the field or have too many decimals.
Text Vocabulary::made_up(FieldType type, Dice& dice) {
    static const char* const numbers[] = {"0",     "1",       "2",    "3",           "7",
                                          "12",    "100",     "-1",   "0.01",        "1234.56",
                                          "999.9", "9999.99", "-999", "99999999999", "999999999999999.99"};
    static const char* const dates[] = {"01011900", "31122999", "01010001", "31129999", "29022024", "3102", "1", "//"};
    static const char* const words[] = {"A", "D", "H", "S", "N", "2", "4", "5", "caja", "Peñarol"};
    switch (type.kind) {
    case ValueKind::number: return dice.among(numbers);
    case ValueKind::date: return dice.among(dates);
    case ValueKind::text: break;
    }
    return dice.among(words);
}

// None is a path that leads out of the working folder.
Text Vocabulary::nasty(Dice& dice) {
    // Among them are quotes, SQL wildcards, the place marks of Text::arg, blanks alone, digits of
    // another script and characters outside the basic plane.
    static const Text texts[] = {"'",   "\"",  "%",   "_",    "\\", "%1%2", "?",  "';--",  "<b>&", "😀😀",
                                 "ßŉǰ", "   ", " a ", "=1+1", "-",  ".",    "٣٤", "1e999", "é́",    Text{70, u'W'}};
    return dice.among(texts);
}

}  // namespace qev
