// A second workstation that gets in the monkey's way, and honours his locks.
#pragma once

#include <map>

#include "monkey/dice.h"
#include "support/test_station.h"

namespace qev {

class Rival {
public:
    explicit Rival(TestFolder& folder);

    // Locks whole each table of which the monkey holds no row.
    void take_free_tables();
    // Releases its locks and puts back what it deleted. Answers whether there was anything to undo.
    bool let_go();
    // One of the tables that have the column of this help topic. Answers its name; blank when there was none to empty.
    Text empty_table_with(int help_topic, Dice& dice);

    // Nobody may add, change or delete a row meanwhile; the audit trail may only grow.
    void check_held_rows_are_intact();
    void check_no_lock_is_held();

private:
    struct Held {
        RecordLock lock;
        std::vector<Text> rows;
    };

    RecordLock try_lock(const TableSchema& table);
    std::vector<Text> sorted_rows(const TableSchema& table);

    TestStation station_;
    std::map<const TableSchema*, Held> held_;
    std::vector<std::pair<const TableSchema*, std::shared_ptr<void>>> removed_;
};

}  // namespace qev
