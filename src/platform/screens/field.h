// A field shows a variable and, unless it is for display only, lets the user type into it.
#pragma once

#include <optional>

#include "platform/core/program.h"
#include "platform/screens/control.h"

namespace qev {

class Database;
class Screen;
class TableSchema;

struct Choice {
    Value value;
    Text caption;
};

class Field : public ControlOf<Field> {
public:
    enum class Editor { line, choices, check_box, secret, memo };

    struct Form {
        FieldType type;
        Text mask;
        Editor editor = Editor::line;
        std::vector<Choice> choices;
        bool capitals = false;
        int shown_width = 0;  // in characters; 0: the data's
        int lines = 1;
        Value ticked = "S", clear = "N";  // what a check box writes
    };

    Field(Screen& screen, Slot slot, Text label, FieldType type);
    // For display only, of a value worked out anew after every event.
    Field(Screen& screen, std::function<Value()> compute, Text label, FieldType type);

    // Appearance.

    Field& mask(Text mask) { return with(form_.mask, std::move(mask)); }
    Field& capitals() { return with(form_.capitals, true); }
    Field& shown_width(int characters) { return with(form_.shown_width, characters); }
    // A stored value that is none of these is shown, and kept, as it is.
    Field& choices(std::vector<Choice> choices);
    // As a drop-down list that shows only its entries: a value that is none of them is kept, while the list goes on
    // showing the entry it showed before, the first at first, and takes that entry when the focus leaves it.
    Field& shows_only_its_choices() { return with(shows_only_choices_, true); }
    // "S" and "N", as a list and as a box.
    Field& yes_or_no() { return choices({{"S", "Si"}, {"N", "No"}}); }
    // Writes `ticked` or `clear`; shows ticked only for the first.
    Field& check_box(Value ticked = "S", Value clear = "N") {
        form_.ticked = std::move(ticked);
        form_.clear = std::move(clear);
        return with(form_.editor, Editor::check_box);
    }
    Field& secret() { return with(form_.editor, Editor::secret); }
    Field& memo(int lines);

    // Access. A field that the focus skips is validated all the same.

    Field& display_only() { return with(typed_into_, false); }
    Field& enabled_if(std::function<bool()> condition) { return with(enabled_, std::move(condition)); }
    // For a key that the caller gives.
    Field& fixed(Value value);
    Field& fixed_unless_zero(const Value& value) { return value.is_blank() ? *this : fixed(value); }
    // As a list calls the form of its rows, where a blank key asks to add one: the form then opens on a new row, this
    // key free to type, rather than on the first row stored.
    Field& fixed_or_new(const Value& value);

    // F4, and a button beside the field.

    Field& prompt(Handler choose) { return with(prompt_, std::move(choose)); }
    template <class T>
    Field& prompt(const Program<void(T&)>& program) {
        return prompt([this, &program] { ask(program, value()); });
    }
    // As the panels call their prompts: leaving without a choice blanks the field.
    template <class T>
    Field& prompt_from_zero(const Program<void(T&)>& program) {
        return prompt([this, &program] { ask(program, Value::blank(form_.type)); });
    }

    // Rules run in the order given, when the focus passes the field. One refuses by throwing a Failure.

    Field& rule(Handler check);
    Field& required(Text message);
    Field& at_least(Value lowest, Text message);
    Field& between(Value lowest, Value highest, Text message);
    // The value must be one of the choices. A stored one that is not is reported, with `when_stored` if that is given,
    // and gives way to the first.
    Field& listed(Text message, Text when_stored = {});
    // Only the report of a stored value that is none of the choices, and its giving way to the first.
    Field& reports_unlisted_when_stored(Text message) { return with(not_listed_, std::move(message)); }
    // The value must be the key of a row of `table`. A level checks it again as it writes, since another workstation
    // may have deleted that row meanwhile.
    Field& refers_to(const TableSchema& table, Text message);
    Field& refers_unless_blank(const TableSchema& table, Text message);
    // The same for the row of `table` whose key `key` gives: of several columns, or one that the value leads to. An
    // empty key names no row and is not looked up. A field may refer to several rows; they are checked in the order
    // given, among its other rules.
    Field& refers_to(const TableSchema& table, Text message, std::function<Values()> key);

    // Adds, beside this field, the `name` of the row of `table` that has this value for its key. When the field refers
    // to another table, only a value that that table has is named.
    Field& shows(const TableSchema& table, const Member& name, Text label = {});

    // State.

    Value value() const { return compute_ ? computed_ : slot_->get(); }
    void set(const Value& value);
    // `value` as this field shows it at rest.
    Text text_of(const Value& value) const;
    // The value as it is offered for typing over.
    Text text_to_edit() const;
    // What the text becomes when the user has made it `typed`; nothing when this field cannot take that.
    std::optional<Text> admit(const Text& typed) const;
    // What `typed` means; nothing for half a date.
    std::optional<Value> read(const Text& typed) const;
    void take(const Text& typed);
    // What was typed and could not be read, if anything.
    const std::optional<Text>& unreadable() const { return unreadable_; }
    void forget_typing() { unreadable_.reset(); }

    void require_readable() const;
    void check_rules() const;
    // The message of the first row that the field refers to and its table lacks.
    std::optional<Text> missing_reference() const;
    void check_stored_choice();
    // The entry that a list shows: the value's own, or with `shows_only_its_choices` the one shown before; -1 for an
    // unlisted value shown as it is.
    int shown_choice() const;
    // The focus moves from this field elsewhere.
    void left();
    void recompute();
    void run_prompt();

    const Form& form() const { return form_; }
    const std::optional<Value>& fixed_value() const { return fixed_; }
    bool asks_for_new_row() const { return asks_for_new_row_; }
    bool has_prompt() const { return prompt_ && !fixed_; }
    bool takes_focus() const override;

    Grid* grid = nullptr;  // of which it is a column

private:
    template <class T>
    void ask(const Program<void(T&)>& program, const Value& offered) {
        T key{};
        Slot{key}.set(offered);
        program(workstation(), key);
        set(key);
    }
    Workstation& workstation() const;
    bool is_a_choice() const;

    Screen& screen_;
    std::optional<Slot> slot_;
    std::function<Value()> compute_;
    Value computed_;
    Form form_;
    bool typed_into_ = true;
    std::function<bool()> enabled_;
    std::optional<Value> fixed_;
    bool asks_for_new_row_ = false;
    std::optional<Text> unreadable_;
    Text not_listed_;
    bool shows_only_choices_ = false;
    mutable int shown_choice_ = 0;
    Handler prompt_;
    std::vector<Handler> rules_;
    struct Reference {
        const TableSchema* table;
        std::function<Values()> key;
        Text message;
        bool is_missing(Database& db) const;
    };
    std::vector<Reference> references_;
};

}  // namespace qev
