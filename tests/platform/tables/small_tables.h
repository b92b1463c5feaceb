// The tables on which the engine is tested, and a workstation that has only those.
#pragma once

#include <gmock/gmock.h>

#include "platform/core/settings.h"
#include "support/scripted_ui.h"
#include "support/test_folder.h"

namespace qev {

struct Item {
    int shelf{};
    int code{};
    Text name;
    Date since;
    Decimal price;
    std::int64_t global{};

    // Compares every field, so that a test can check a whole row at once.
    bool operator==(const Item&) const = default;
};
inline constexpr Tag<Item> ITEM{"ITEM"};  // named like its table
inline constexpr Tag<Item> BYNAME{"BYNAME"};
inline constexpr Tag<Item> BYDATE{"BYDATE"};
inline constexpr Tag<Item> BYPRICE{"BYPRICE"};
// The widths are part of what the tests check: number(2) holds shelves from -9 to 99, and name
// takes 8 characters. The key joins shelf and code, so the same code may stand on two shelves.
inline const Table<Item> item{"item",
                              0,
                              {field(&Item::shelf, "shelf", number(2)), field(&Item::code, "code", number(6)),
                               field(&Item::name, "name", text(8)), field(&Item::since, "since", date()),
                               field(&Item::price, "price", number(7, 2)), field(&Item::global, "global", number(18))},
                              {key(ITEM, {&Item::shelf, &Item::code}), tag(BYNAME, {&Item::name}),
                               tag(BYDATE, {&Item::since}), tag(BYPRICE, {&Item::price})}};

// It has no key.
struct Remark {
    Text topic;
    Decimal weight;
    Text words;
};
inline constexpr Tag<Remark> REMARKS{"BYNAME"};  // named like a tag of another table
inline const Table<Remark> remark{
    "remark",
    0,
    {field(&Remark::topic, "topic", text(5)), field(&Remark::weight, "weight", number(5, 2)),
     field(&Remark::words, "words", long_text())},
    {tag(REMARKS, {&Remark::topic, &Remark::weight})}};

// Several may be open on one folder at once, each with its own connection and screen, to play
// workstations that meet on the same tables.
struct Desk {
    explicit Desk(const TestFolder& folder) {
        folder.open(db);
        // A second Desk on the folder finds the tables made by the first and leaves their rows
        // alone.
        if (!db.has_table(item)) db.create_missing({&item, &remark});
    }

    // Must stay above db, which is constructed with it and has to be destroyed before it.
    ScriptedUi ui;
    Database db{ui};
};

class TablesTest : public testing::Test {
protected:
    // On shelf 1, with the codes from 1 on.
    void stock(int count) {
        std::vector<Item> items;
        // Names repeat every seven codes: 1 and 8 are both "n1", and 7 is "n0".
        for (int code = 1; code <= count; ++code) items.push_back({1, code, "n" + Text::number(code % 7)});
        db.insert_all(item, items);
    }

    // Declared before here, which opens its database in this folder.
    TestFolder folder{TestFolder::Tables::none};
    Desk here{folder};
    Database& db = here.db;
};

// Keeps the order of the walk, so that a test can check order and contents together.
inline std::vector<int> codes(const Walk<Item>& walk) {
    std::vector<int> found;
    for (const Item& row : walk) found.push_back(row.code);
    return found;
}

}  // namespace qev
