// The text of a statement and the values bound to it, built together.
#pragma once

#include "platform/tables/engine/dialect.h"
#include "platform/tables/sql.h"

namespace qev::engine {

struct Statement {
    Text sql;
    QVariantList cells;
    // Planned anew for its values on every run rather than once for any values.
    bool planned_for_its_values = false;
    // Whether Esc may stop it while it runs: not an end of a transaction, which happens whole or fails by itself.
    bool may_be_stopped = true;
    // Sent so that the database refuses it unless it is one statement, as a text typed by a person must be.
    bool alone = false;
    // Of a text in its result longer than this, only the start is read, enough to show the cut; all when negative.
    int longest_text = -1;

    // Adds the value, and answers what stands for it in the text. Values are bound in the order of the calls.
    Text bind(const Dialect& dialect, const Value& value, FieldType type);
};

// A statement of a batch run or a report, with a "?" for each value.
Statement hand_written(const Dialect& dialect, const char* sql, const SqlValues& values);

// The name of a table, a column or an index.
Text quoted(const Text& name);
// A name exactly as it stands, such as one that qev.ini gives in any case and with any character.
Text identifier(Text name);
Text column_list(const TableSchema& table);

}  // namespace qev::engine
