// A sheet is a grid of a DocumentForm over rows that are kept in memory. Its columns edit a working copy of the current
// row, which takes that row's place once all its cells are valid. An insertion row follows the last one.
#pragma once

#include <map>

#include "platform/screens/screen.h"
#include "platform/tables/table.h"

namespace qev {

class DocumentForm;

// All of a sheet that does not depend on the type of its rows.
class SheetFrame : public Grid {
public:
    // Proposes the values of the insertion row.
    void on_new(Handler handler) { on_new_ = std::move(handler); }
    // After the rules of a cell whose value the user has changed: for what follows from it in the rest of the row.
    void on_change(const Field& column, Handler handler) { on_change_[&column] = std::move(handler); }
    // May refuse the removal of the current row.
    void before_removal(Handler check) { before_removal_ = std::move(check); }

    bool takes_focus() const override;
    int row_count() const override;
    int current_row() const override { return current_; }
    Value cell(int row, int column) const override;
    void go_to_row(int row, Field* column) override;

protected:
    explicit SheetFrame(DocumentForm& form) : form_{form} {}

    Field& add_column(Slot working, Text title, FieldType type, std::function<Value(int row)> read);
    bool on_insertion_row() const { return current_ == size(); }
    // Whether the working row differs from what was shown. An untouched row is neither validated nor kept.
    bool is_touched() const;

    virtual int size() const = 0;
    // These three act on the current row.
    virtual void fetch() = 0;
    virtual void keep() = 0;
    virtual void erase() = 0;

private:
    friend class DocumentForm;

    std::size_t index_of(const Field& column) const;
    bool has_focus() const;
    void show(int row);
    void note_edit(const Field& column);
    void validate_up_to(std::size_t end);
    void complete();
    bool stop_from(std::size_t column);
    void go_to_cell(std::size_t column);
    bool step_forward();
    bool step_back();
    void accept_row();
    void remove_row();

    DocumentForm& form_;
    std::vector<std::function<Value(int)>> readers_;
    int current_ = 0;
    Values unedited_;
    std::map<const Field*, Value> typed_over_;  // what the cells edited and not yet validated held before
    std::size_t validated_ = 0;
    bool changed_ = false;

    Handler on_new_, before_removal_;
    std::map<const Field*, Handler> on_change_;
};

template <class Row>
class Sheet : public SheetFrame {
public:
    Sheet(DocumentForm& form, std::vector<Row>& rows) : SheetFrame{form}, rows_{rows} {}

    // `Owner` is Row or a base of it.
    template <class T, class Owner>
    Field& column(T Owner::*member, Text title, FieldType type) {
        return add_column(row_.*member, std::move(title), type, [this, member](int at) { return rows_[at].*member; });
    }
    // A table's field.
    template <class T, class Owner>
    Field& column(T Owner::*member, Text title) {
        return column(member, std::move(title), type_of(member)).help(find_column(member)->help_topic());
    }

    // The working row. The reference stays good for the form's life.
    Row& row() { return row_; }
    // All but the current one.
    std::vector<Row> other_rows() const {
        std::vector<Row> others = rows_;
        if (!on_insertion_row()) others.erase(others.begin() + current_row());
        return others;
    }
    // With whatever has been typed in the current one, for totals.
    std::vector<Row> rows_as_typed() const {
        std::vector<Row> all = rows_;
        if (is_touched()) put_into(all);
        return all;
    }

private:
    void put_into(std::vector<Row>& rows) const {
        (on_insertion_row() ? rows.emplace_back() : rows[current_row()]) = row_;
    }

    int size() const override { return static_cast<int>(rows_.size()); }
    void fetch() override { row_ = on_insertion_row() ? Row{} : rows_[current_row()]; }
    void keep() override { put_into(rows_); }
    void erase() override { rows_.erase(rows_.begin() + current_row()); }

    std::vector<Row>& rows_;
    Row row_{};
};

}  // namespace qev
