// A transaction form edits tables arranged in levels, and writes as the user goes.
//
//   TransactionForm form{ws, {.id = "TSector", .caption = "Sectores"}};
//   auto& top = form.level(sector);
//   top.key(&Sector::cod_sector, "Código").fixed_unless_zero(code);
//   top.field(&Sector::des_sector, "Nombre").capitals();
//   form.run();
//
// Declare each level whole, from the top down, before the next one.
#pragma once

#include "platform/screens/level.h"

namespace qev {

class TransactionForm : public Screen {
public:
    TransactionForm(Workstation& ws, ScreenOptions options);

    // A row at a time. A level without key fields is a single row, held for as long as the form is open.
    template <class Row>
    Level<Row>& level(const Table<Row>& table, LevelFrame* parent = nullptr) {
        return add_level(table, parent, false);
    }
    // All the rows under the parent's, or the whole table when there is no parent.
    template <class Row>
    Level<Row>& grid(const Table<Row>& table, LevelFrame* parent = nullptr) {
        return add_level(table, parent, true);
    }
    // The top level of a record editor, which does one thing to one row and closes: "INS", "UPD", "DLT" or "DSP".
    // With a blank mode, a key that the caller fixes must be stored and is edited; a free one gives an ordinary form.
    template <class Row>
    Level<Row>& record(const Table<Row>& table, const Text& mode = {}) {
        Level<Row>& top = level(table);
        is_record_editor_ = true;
        called_in(mode);
        return top;
    }

    // Holds the top level to one mode, whether or not its key is stored. A blank mode leaves it free.
    void called_in(const Text& mode);
    // The selection prompt stays, and acts, under the caller's mode, which the row it reaches is shown in.
    void selects_in_callers_mode() { selects_in_callers_mode_ = true; }
    // When the focus is back in the top level, or the form closes, after anything was written.
    void after_transaction(Handler handler) { after_transaction_ = std::move(handler); }
    void closes_after_transaction() { closes_after_transaction_ = true; }
    void without_buttons();

    void next() override;
    void previous() override;
    void go_to(Control& control) override;
    void edit(Field& field, const Handler& change) override;
    bool is_read_only() const override;
    Text mode_text() const override;

protected:
    void declared(Field& field) override;
    void start() override;
    void opened() override;
    void settle() override;
    void finish() override;

private:
    friend class LevelFrame;

    template <class Row>
    Level<Row>& add_level(const Table<Row>& table, LevelFrame* parent, bool as_grid) {
        auto level = std::make_unique<Level<Row>>(*this, table, parent, as_grid);
        Level<Row>& added = *level;
        levels_.push_back(std::move(level));
        return added;
    }

    // For the levels.
    void require_declaring(const LevelFrame& level) const;
    void refused(LevelFrame& level, const Field& field);
    void put_focus_in(LevelFrame& level);
    void reopen_after_failure(LevelFrame& level);
    void note_write() { transaction_pending_ = true; }

    LevelFrame& top() const { return *levels_.front(); }
    LevelFrame& level_of(const Field& field) const;
    void enter(LevelFrame& level);
    void climb_to(LevelFrame& level);
    void go_to_start_of(LevelFrame& level);
    void end_transaction();

    void finish_level();
    void confirm();
    void exit();
    void remove();
    void move(const Handler& step);

    std::vector<std::unique_ptr<LevelFrame>> levels_;
    LevelFrame* current_ = nullptr;
    LevelFrame* to_reopen_ = nullptr;
    bool transaction_pending_ = false;
    bool is_record_editor_ = false;
    bool closes_after_transaction_ = false;
    bool selects_in_callers_mode_ = false;
    Handler after_transaction_;
};

}  // namespace qev
