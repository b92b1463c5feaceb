/*
 * Runs the reads and writes of a Selection as SQL through the session of its Database. A Cursor
 * walks the rows in growing batches, each statement continuing from the last row of the batch
 * before, while the RowSet methods do their work in one statement each. Fetched rows arrive as one
 * flat list of cells, row after row, and assign_cells turns a row's worth of them into members.
 * Each statement also carries a Pace, judged from the selection, that tells quick work from slow.
 */
#include "platform/tables/walk.h"

#include <algorithm>

#include "platform/tables/engine/selection_sql.h"
#include "platform/tables/engine/session.h"
#include "platform/tables/engine/stored_form.h"

namespace qev {

using namespace engine;

namespace {

// A screenful comes at once; a long walk soon earns large batches.
constexpr int first_batch = 32;
// Batches run 32, 128, 512, 2048 rows and then stay at 2048.
constexpr int batch_growth = 4;
constexpr int largest_batch = 2048;

// Of fetching some rows in order: only conditions can make it pass over many.
Pace pace_of(const Selection& selection) {
    return selection.conditions.empty() ? Pace::quick : Pace::slow;
}

// Of reaching every row.
Pace pace_of_all(const Selection& selection) {
    const Values& key = selection.lower.prefix;
    // Equal bounds that fill every field of a unique index leave at most one row. With a two-field
    // index, matching both fields is quick, matching the first alone is slow.
    const bool is_one_row = key.size() == selection.index->members.size() && key == selection.upper.prefix;
    return selection.index->unique && is_one_row ? Pace::quick : Pace::slow;
}

// `cells` must point at the first cell of a row that has one cell for each column, in the order of
// columns(); nothing here checks the length.
void assign_cells(const Dialect& dialect, const TableSchema& table, const QVariant* cells, void* row) {
    for (const Column& column : table.columns()) column.member.in(row).set(from_cell(dialect, *cells++, column.type));
}

Statement over(const Dialect& dialect, const Selection& selection, const Text& verb) {
    Statement statement{verb + " FROM " + quoted(selection.table->name())};
    append_where(statement, dialect, selection);
    return statement;
}

}  // namespace

struct Cursor::State {
    // The Database must outlive the cursor. The selection is the cursor's own, but its table and
    // index are only pointed to.
    Database& db;
    Selection selection;
    // Computed from `selection`, which must therefore stay declared above it.
    int width = cell_count(*selection.table);
    int batch = first_batch;
    QVariantList cells;
    qsizetype unread = 0;
    bool is_last_batch = false;

    void fetch_batch() {
        Database::Session& session = db.session();
        // last_position() reads the old cells, so the statement must be built before they are
        // replaced.
        const Statement statement = fetch_statement(session.dialect(), selection, batch, last_position());
        cells = session.fetch(statement, pace_of(selection));
        unread = 0;
        // With 5 cells a row, a first batch is full at 160 cells; 155 end the walk. When the rows
        // run out exactly at a full batch, one more fetch comes back empty and ends it.
        is_last_batch = cells.size() < qsizetype{batch} * width;
        batch = std::min(batch * batch_growth, largest_batch);
    }

    Values last_position() const {
        Values position;
        // Empty only before the first fetch: an empty batch is also the last one.
        if (cells.isEmpty()) return position;
        // Takes the ordering cells of the last row held: with 160 cells, 5 a row, cell 2 is at 160
        // - 5 + 2 = 157.
        for (const OrderColumn& column : total_order(*selection.table, *selection.index))
            position.push_back(
                from_cell(db.session().dialect(), cells[cells.size() - width + column.cell], column.type));
        return position;
    }
};

Cursor::Cursor(Database& db, Selection selection) : state_{new State{db, std::move(selection)}} {}
// The moves and the destructor are defined here because unique_ptr needs the complete State to
// delete it. A cursor that was moved from has no State, so next() must not be called on it.
Cursor::Cursor(Cursor&&) noexcept = default;
Cursor& Cursor::operator=(Cursor&&) noexcept = default;
Cursor::~Cursor() = default;

bool Cursor::next(void* row) {
    State& state = *state_;
    if (state.unread == state.cells.size() && !state.is_last_batch) state.fetch_batch();
    // Tested again because the fetch just made may have brought nothing.
    if (state.unread == state.cells.size()) return false;
    assign_cells(state.db.session().dialect(), *state.selection.table, &state.cells.at(state.unread), row);
    state.unread += state.width;
    return true;
}

bool RowSet::read_first(void* row) const {
    Database::Session& session = db_->session();
    const Statement statement = fetch_statement(session.dialect(), selection_, 1);
    const QVariantList cells = session.fetch(statement, pace_of(selection_));
    if (cells.isEmpty()) return false;
    assign_cells(session.dialect(), *selection_.table, cells.constData(), row);
    return true;
}

bool RowSet::any() const {
    Database::Session& session = db_->session();
    Statement statement = over(session.dialect(), selection_, "SELECT 1");
    statement.sql += " LIMIT 1";
    return !session.fetch(statement, pace_of(selection_)).isEmpty();
}

std::int64_t RowSet::count() const {
    Database::Session& session = db_->session();
    const Statement statement = over(session.dialect(), selection_, "SELECT count(*)");
    // An aggregate without grouping gives one row even when nothing matches, so cell 0 exists.
    return session.fetch(statement, pace_of_all(selection_)).at(0).toLongLong();
}

Decimal RowSet::sum(const Member& member) const {
    Database::Session& session = db_->session();
    const Column& column = selection_.table->column(member);
    const Statement statement = over(session.dialect(), selection_, "SELECT sum(" + quoted(column.name) + u')');
    // Over no rows SQL's sum is NULL, not 0, and number_from receives it as such.
    const QVariant total = session.fetch(statement, pace_of_all(selection_)).at(0);
    return session.dialect().number_from(total, column.type.decimals);
}

std::int64_t RowSet::remove_all() const {
    Database::Session& session = db_->session();
    return session.transactions.write(over(session.dialect(), selection_, "DELETE"), pace_of_all(selection_));
}

std::int64_t RowSet::set_all(const Member& member, const Value& value) const {
    Database::Session& session = db_->session();
    const Column& column = selection_.table->column(member);
    check_fits(value, column);
    Statement statement{"UPDATE " + quoted(selection_.table->name()) + " SET " + quoted(column.name) + u'='};
    // Bound before append_where adds its conditions, so that the values are bound in the order in
    // which the SQL uses them.
    statement.sql += statement.bind(session.dialect(), value, column.type);
    append_where(statement, session.dialect(), selection_);
    return session.transactions.write_apart(statement, pace_of_all(selection_));
}

}  // namespace qev
