// A level of a transaction form: one table, shown a row at a time or as a grid, with its own mode and lock.
//
// A level is written on its own when the validation passes its last field. A stored row is locked from the validation
// of its key for as long as it is edited, is never written without that lock, and never changes its key. What its
// fields refer to in other tables is checked again inside the write.
#pragma once

#include "platform/screens/screen.h"
#include "platform/tables/database.h"

namespace qev {

class TransactionForm;

enum class Mode { insert, update, remove, view };

class LevelFrame {
public:
    LevelFrame(const LevelFrame&) = delete;
    LevelFrame& operator=(const LevelFrame&) = delete;
    virtual ~LevelFrame();

    // Declaring. Key fields come first. The key's leading columns that are not declared take their values from the
    // columns of the same name in the levels above, or stay blank.

    // A variable of the program's own, typed with the level's fields.
    Field& field(Slot variable, Text label, FieldType type);
    // Worked out for every row loaded, and after every event.
    Field& display(Text label, FieldType type, std::function<Value()> compute);
    // For a column whose name differs from that of its source, or whose source is no level.
    void inherits(const Member& member, std::function<Value()> source);
    // The selection button and "Elegir": `choose` puts a key into the key fields.
    void select_with(Handler choose) { select_ = std::move(choose); }
    template <class T>
    void select_with(const Program<void(T&)>& prompt) {
        select_with([this, &prompt] { prompt(ws_, *static_cast<T*>(last_key_slot().address())); });
    }

    // A key that the prompt leaves, and no row has, otherwise clears the level for a new row.
    void selects_nearest_row() { selects_nearest_ = true; }
    // Of a grid whose rows are corrected by typing over their keys: a new row whose key has been accepted, and so
    // shows as a row of its own, is written when another row is gone to, as by Confirmar, rather than dropped.
    void writes_a_new_row_left() { writes_new_rows_left_ = true; }
    // The first row is sought from this value of the key field, which is also proposed after an insertion.
    void initial_key(Value value) { initial_key_ = std::move(value); }
    // The form opens on the stored row of the key that `key` gives, or else on a new row under it; on a blank new row
    // when it gives none.
    void opens_on(std::function<Values()> key) { opens_on_ = std::move(key); }

    // Sets the defaults of a new row.
    void on_new(Handler handler) { on_new_ = std::move(handler); }
    // After a stored row is read. What it changes counts as no edit, and is written with the row.
    void on_load(Handler handler) { on_load_ = std::move(handler); }
    // The row that the form opens on keeps its stored values outside their lists, without a word; later loads report
    // and replace them.
    void tests_stored_choices_after_the_first_load() { trusts_first_load_ = true; }
    // The order of those reports, where it is not that of the fields.
    void tests_stored_choices_in(std::vector<Field*> order) { stored_tests_ = std::move(order); }
    // The last check, before the transaction: it may ask the user, and throw.
    void before_write(Handler handler) { before_write_ = std::move(handler); }
    // A level that picks a stored row of a table that another program keeps: the row is read and locked as usual,
    // and its confirmation, which runs `before_write`, writes nothing.
    void picks_only() { picks_only_ = true; }

    // Before anything is locked: who may delete.
    void before_deletion(Handler check) { before_deletion_ = std::move(check); }
    // Guards run in the order given before the question, and again inside the deleting transaction.
    void deletion_guard(Handler check) { guards_.push_back(std::move(check)); }
    // "Eliminacion invalida, hay informacion en" and `name` while `table` has a row whose `columns` hold this row's
    // key.
    void refuse_deletion_while(const TableSchema& table, std::vector<Member> columns, Text name);
    // The same for every table that has columns named like this one's key and is not deleted with it.
    void refuse_deletion_while_used();
    // The rows of `table` whose key begins with this row's go with it, in the order declared.
    void deletion_takes(const TableSchema& table) { cascade_.push_back(&table); }
    // "Eliminar toda la informacion en " and `name`, in place of the usual question.
    void deletion_asks_for_all(const Text& name) { question_ = "Eliminar toda la informacion en " + name + "?"; }
    // A key typed and not validated means the first row at or above it.
    void deletes_nearest_row() { deletes_nearest_ = true; }
    // Inside the transaction, before the row goes.
    void on_delete(Handler handler) { on_delete_ = std::move(handler); }

    Mode mode() const { return deleting_ ? Mode::remove : stored_ ? Mode::update : Mode::insert; }
    bool is_new() const { return !stored_; }
    // Only of a level declared as a grid.
    Grid& grid() const;

protected:
    LevelFrame(TransactionForm& form, const TableSchema& table, LevelFrame* parent, bool as_grid);

    Field& add_field(const Member& member, Text label, bool is_key);

    Workstation& ws_;
    const TableSchema& table_;
    const std::shared_ptr<void> row_;
    // Inside the transaction, after the write, with the row as it was stored; null after an insertion.
    std::function<void(const void* before)> on_write_;

private:
    friend class TransactionForm;
    class Rows;
    enum class Move { first, previous, next, last };

    // A grid's row: the stored values, and what its columns show.
    struct Line {
        Values stored;
        Values cells;
    };

    // Showing rows: level.cpp.
    void adopt(Field& field);
    Slot last_key_slot() const;
    Values key() const { return table_.key_of(row_.get()); }
    Values key_in(const Values& values) const;
    void set_key(const Values& key);
    void fill_inherited(void* row) const;
    Values group_prefix() const;
    Values start_key() const;
    std::optional<Values> read(const RowSet& rows) const;
    std::optional<Values> read(const Values& key) const;
    RowSet rows_from(const Values& key, bool inclusive, bool backwards = false) const;
    Values shown_values() const;
    void show(const std::optional<Values>& stored, const Values& new_key = {});
    void show_first();
    void show_opening();
    void start_afresh();
    bool has_edits() const;
    bool has_typed_key() const;
    bool has_fixed_key() const;
    // A fixed key field after the leading one narrows the level to the rows that hold its value.
    bool has_fixed_leading_key() const;
    bool can_leave_record() const;
    void navigate(Move move);
    void select();

    // Validating and writing: level_editing.cpp.
    std::size_t index_of(const Field& field) const;
    Field* first_stop() const;
    void validate_up_to(std::size_t end);
    void step_back_to(const Field& field);
    void accept_key();
    void accept_record_key();
    RecordLock lock_or_refuse(const Values& key) const;
    void complete();
    void write();
    void show_duplicate();
    void leave();
    void resume();

    // As a grid: level_grid.cpp.
    void make_grid();
    void load_lines();
    void show_line(int line);
    int line_of(const Values& key) const;
    void touch(const Field& field);
    void accept_line_key();
    void store_line();
    void go_to_line(int line);
    void drop_line();

    // Deleting: level_deletion.cpp.
    bool remove();
    std::optional<Values> row_to_delete();
    std::vector<RecordLock> lock_dependents() const;

    TransactionForm& form_;
    LevelFrame* const parent_;
    std::vector<LevelFrame*> children_;
    std::vector<Field*> fields_;
    std::vector<Member> key_members_;  // those that have fields
    std::vector<Field*> key_fields_;   // theirs, in the same order: other fields may stand between them
    std::size_t key_end_ = 0;          // one past the last key field
    std::vector<std::pair<Member, std::function<Value()>>> inherited_;

    std::optional<Values> stored_;  // the row on show as the table has it; nothing for a new one
    Values shown_key_;
    Values unedited_;  // the fields as they were loaded
    RecordLock lock_;
    std::size_t validated_ = 0;
    bool key_accepted_ = false;
    bool written_ = false;   // since the focus was last in the level
    bool inserted_ = false;  // by that write
    bool deleting_ = false;
    bool picks_only_ = false;
    bool trusts_first_load_ = false;
    bool shown_before_ = false;

    Rows* grid_ = nullptr;
    std::vector<Line> lines_;  // the insertion row comes after them
    int line_ = 0;
    const Field* first_touched_ = nullptr;  // null: the current row is unchanged

    std::optional<Mode> callers_mode_;
    bool deletes_nearest_ = false;
    bool selects_nearest_ = false;
    bool writes_new_rows_left_ = false;
    std::optional<Value> initial_key_;
    std::function<Values()> opens_on_;
    std::vector<Field*> stored_tests_;
    Handler select_, on_new_, on_load_, before_write_, before_deletion_, on_delete_;
    std::vector<Handler> guards_;
    std::vector<const TableSchema*> cascade_;
    Text question_ = "Realmente desea eliminar estos datos? ";
};

template <class Row>
class Level : public LevelFrame {
public:
    Level(TransactionForm& form, const Table<Row>& table, LevelFrame* parent, bool as_grid)
        : LevelFrame{form, table, parent, as_grid} {}

    // The row on show, with whatever has been typed. The reference stays good for the form's life.
    Row& row() const { return *static_cast<Row*>(row_.get()); }

    Field& key(MemberOf<Row> member, Text label) { return add_field(member, std::move(label), true); }
    Field& field(MemberOf<Row> member, Text label) { return add_field(member, std::move(label), false); }
    using LevelFrame::field;

    // Inside the transaction, after the write. `before` is null when the row is new.
    void on_write(std::function<void(const Row* before)> handler) {
        on_write_ = [handler](const void* before) { handler(static_cast<const Row*>(before)); };
    }
};

}  // namespace qev
