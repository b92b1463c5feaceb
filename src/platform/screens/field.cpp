/*
 * Turns what is typed into a field's value and back, and checks it. Typed text passes admit, which
 * refuses it or tidies it, and read, which gives its meaning; take then sets the variable or keeps
 * the text in unreadable_ until the next set. Declaring calls such as required and refers_to add
 * to rules_, which check_rules runs in the order declared, against the value of that moment. A
 * computed field has no variable, and recompute fills it instead.
 */
#include "platform/screens/field.h"

#include <algorithm>

#include "platform/core/mask.h"
#include "platform/screens/screen.h"
#include "platform/tables/database.h"

namespace qev {
namespace {

bool is_digit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// "", "-" and "." are on their way to being a number.
std::optional<Decimal> read_number(const Text& typed) {
    // Without a digit, only a piece of "-." passes, and it reads as zero; "--" does not pass.
    if (std::ranges::none_of(typed, is_digit)) {
        return Text{"-."}.contains(typed) ? std::optional{Decimal{}} : std::nullopt;
    }
    Text whole = typed;
    if (whole.endsWith('.')) whole.chop(1);
    return Decimal::parse(whole);
}

// Beside a single point, commas are taken for grouping and dropped: "1,234.56" becomes "1234.56".
// With no point, a comma becomes one: "12,5" becomes "12.5".
std::optional<Text> admit_number(Text typed, FieldType type) {
    typed = typed.trimmed();
    // The keypad of a Spanish keyboard has a comma; a pasted amount may have both signs.
    typed.replace(',', typed.count('.') == 1 && !typed.endsWith(',') ? "" : ".");
    const std::optional<Decimal> number = read_number(typed);
    const qsizetype point = typed.indexOf('.');
    // With two decimals, "3.14" has 4 - 1 - 1 = 2 after the point and fits, while "3.141" has 3
    // and is refused. With no decimals, even a bare point is refused.
    const bool decimals_fit = point < 0 || (type.decimals > 0 && typed.size() - point - 1 <= type.decimals);
    if (!number || !decimals_fit || typed.size() > type.width + 1 || !Value{*number}.fits(type)) return std::nullopt;
    return typed;
}

// Puts in the slashes of dd/mm/yyyy that the user leaves out.
std::optional<Text> admit_date(const Text& typed) {
    Text admitted;
    int part = 0;
    int digits = 0;
    for (const QChar c : typed.trimmed()) {
        const bool separator = c == '/' || c == '-' || c == '.';
        if (!separator && !is_digit(c)) return std::nullopt;
        // A slash is put in only when the next digit comes, so "31" stays as it is and "311"
        // becomes "31/1". "31122024" ends as "31/12/2024"; a ninth digit would open a fourth part
        // and is refused. Whether the day exists is not judged here.
        if (separator || digits == (part < 2 ? 2 : 4)) {
            if (++part > 2) return std::nullopt;
            admitted += '/';
            digits = 0;
        }
        if (!separator) {
            admitted += c;
            ++digits;
        }
    }
    return admitted;
}

}  // namespace

Field::Field(Screen& screen, Slot slot, Text label, FieldType type)
    : ControlOf{std::move(label)}, screen_{screen}, slot_{slot}, form_{type} {
    if (slot.kind() != type.kind) throw std::logic_error{"a field's variable is not of its type"};
}

// With typed_into_ false the field never takes the focus. It holds a blank of its type until the
// first recompute.
Field::Field(Screen& screen, std::function<Value()> compute, Text label, FieldType type)
    : ControlOf{std::move(label)},
      screen_{screen},
      compute_{std::move(compute)},
      computed_{Value::blank(type)},
      form_{type},
      typed_into_{false} {}

Workstation& Field::workstation() const {
    return screen_.workstation();
}

Field& Field::choices(std::vector<Choice> choices) {
    form_.choices = std::move(choices);
    return with(form_.editor, Editor::choices);
}

Field& Field::memo(int lines) {
    form_.lines = lines;
    return with(form_.editor, Editor::memo);
}

Field& Field::fixed(Value value) {
    set(value);
    fixed_ = std::move(value);
    return *this;
}

// A value that is not blank is set and locks the field; a blank one leaves it open to typing.
Field& Field::fixed_or_new(const Value& value) {
    if (!value.is_blank()) return fixed(value);
    return with(asks_for_new_row_, true);
}

Field& Field::rule(Handler check) {
    rules_.push_back(std::move(check));
    return *this;
}

Field& Field::required(Text message) {
    return rule([=, this] { require(!value().is_blank(), message); });
}

Field& Field::at_least(Value lowest, Text message) {
    return rule([=, this] { require(value() >= lowest, message); });
}

Field& Field::between(Value lowest, Value highest, Text message) {
    return rule([=, this] { require(value() >= lowest && value() <= highest, message); });
}

bool Field::is_a_choice() const {
    return std::ranges::count(form_.choices, value(), &Choice::value) > 0;
}

Field& Field::listed(Text message, Text when_stored) {
    not_listed_ = when_stored.isEmpty() ? message : std::move(when_stored);
    return rule([=, this] { require(is_a_choice(), message); });
}

// Remembers the choice last found, so that a value outside the list can go on showing it when
// shows_only_choices_ is set; otherwise such a value gives -1.
int Field::shown_choice() const {
    const auto at = std::ranges::find(form_.choices, value(), &Choice::value) - form_.choices.begin();
    if (at < std::ssize(form_.choices)) return shown_choice_ = static_cast<int>(at);
    return shows_only_choices_ ? shown_choice_ : -1;
}

// Makes the variable agree with what is on view. If the second choice was shown and the variable
// then got a value outside the list, the second choice's value is written. The bounds are checked
// because the remembered position may be from a longer list.
void Field::left() {
    const int shown = shown_choice();
    if (shows_only_choices_ && !is_a_choice() && shown >= 0 && shown < std::ssize(form_.choices))
        set(form_.choices[shown].value);
}

void Field::check_stored_choice() {
    if (not_listed_.isEmpty() || is_a_choice()) return;
    workstation().ui.show_error_box(not_listed_);
    set(form_.choices.front().value);
}

Field& Field::refers_to(const TableSchema& table, Text message) {
    return refers_to(table, std::move(message), [this] { return Values{value()}; });
}

Field& Field::refers_unless_blank(const TableSchema& table, Text message) {
    return refers_to(table, std::move(message), [this] { return value().is_blank() ? Values{} : Values{value()}; });
}

Field& Field::refers_to(const TableSchema& table, Text message, std::function<Values()> key) {
    references_.push_back({&table, std::move(key), std::move(message)});
    // The rule keeps an index, not a reference, because references_ may move its elements when
    // another is added.
    return rule([this, index = references_.size() - 1] {
        if (references_[index].is_missing(workstation().db)) refuse(references_[index].message);
    });
}

bool Field::Reference::is_missing(Database& db) const {
    const Values wanted = key();
    // An empty key means that there is nothing to look up, which is how refers_unless_blank lets a
    // blank through.
    return !wanted.empty() && !db.rows(*table, wanted).any();
}

std::optional<Text> Field::missing_reference() const {
    for (const Reference& reference : references_) {
        if (reference.is_missing(workstation().db)) return reference.message;
    }
    return std::nullopt;
}

Field& Field::shows(const TableSchema& table, const Member& name, Text label) {
    // The table is held by reference and must outlive the field. references_ is read when the
    // look-up runs, so refers_to may be declared after shows.
    const auto look_up = [this, &table, name] {
        // A name from elsewhere, such as a premises' from its branch, would vouch for a code that this field refuses.
        if (!references_.empty() && references_.front().table != &table &&
            references_.front().is_missing(workstation().db))
            return Value::blank(type_of(name));
        const std::shared_ptr<void> row = table.blank_row();
        workstation().db.read(table, {value()}, row.get());
        return name.of(row.get());
    };
    screen_.display(std::move(label), type_of(name), look_up).same_line();
    return *this;
}

// Only for a field with a variable, as a computed one has no slot. Dropping the unreadable text
// lets the new value be seen.
void Field::set(const Value& value) {
    slot_->set(value);
    unreadable_.reset();
}

Text Field::text_of(const Value& value) const {
    // A matching choice's caption wins over any mask or capitals.
    for (const Choice& choice : form_.choices) {
        if (choice.value == value) return choice.caption;
    }
    switch (form_.type.kind) {
    case ValueKind::number: return masked(value, form_.mask.isEmpty() ? mask_for(form_.type) : form_.mask).trimmed();
    case ValueKind::date: return value.is_blank() ? Text{} : masked(value, form_.mask);
    case ValueKind::text: break;
    }
    const Text text = without_trailing_blanks(value.text());
    return form_.capitals ? in_capitals(text) : text;
}

Text Field::text_to_edit() const {
    if (unreadable_) return *unreadable_;
    if (form_.type.kind == ValueKind::number) {
        // Typed over as it is shown: decimals that its mask leaves out are offered only when the value has them.
        FieldType shown = form_.type;
        if (!form_.mask.isEmpty()) shown.decimals = std::min(shown.decimals, number_of_mask(form_.mask).decimals);
        const Text short_form = masked(value(), mask_for(shown)).trimmed();
        // The short form is offered only if it reads back as the same value. With two decimals and
        // a mask that shows none, 5.00 is offered as "5", but 5.25 with its decimals, so that
        // leaving the text alone loses nothing.
        return read(short_form) == value() ? short_form : masked(value(), mask_for(form_.type)).trimmed();
    }
    // Trailing blanks are kept in a secret, here and in read, as they may be part of it.
    return form_.editor == Editor::secret ? value().text() : without_trailing_blanks(value().plain_text());
}

std::optional<Text> Field::admit(const Text& typed) const {
    switch (form_.type.kind) {
    case ValueKind::number: return admit_number(typed, form_.type);
    case ValueKind::date: return admit_date(typed);
    case ValueKind::text: break;
    }
    if (form_.type.width > 0 && width_of(typed) > form_.type.width) return std::nullopt;
    return form_.capitals ? in_capitals(typed) : typed;
}

std::optional<Value> Field::read(const Text& typed) const {
    switch (form_.type.kind) {
    case ValueKind::number: {
        const std::optional<Decimal> number = read_number(typed);
        return number ? std::optional<Value>{number->exactly(form_.type.decimals)} : std::nullopt;
    }
    case ValueKind::date: return parse_date(typed, workstation().today());
    case ValueKind::text: break;
    }
    return form_.editor == Editor::secret ? typed : without_trailing_blanks(typed);
}

// Text that cannot be read leaves the variable at its former value, so value() alone does not tell
// that something is wrong.
void Field::take(const Text& typed) {
    if (const std::optional<Value> meant = read(typed)) {
        set(*meant);
    } else {
        unreadable_ = typed;
    }
}

void Field::require_readable() const {
    // The message speaks of dates because text can always be read and admit already refuses a
    // number that read_number cannot take.
    require(!unreadable_, "Fecha no válida");
}

void Field::check_rules() const {
    for (const Handler& check : rules_) check();
}

void Field::recompute() {
    if (compute_) computed_ = compute_();
}

void Field::run_prompt() {
    prompt_();
    // Dropped whether or not the prompt changed the value; if the prompt throws, the text stays.
    unreadable_.reset();
}

// enabled_ is asked anew at each call, so the answer may change while the screen is open.
bool Field::takes_focus() const {
    return look.visible && typed_into_ && !fixed_ && (!enabled_ || enabled_());
}

}  // namespace qev
