// A level's declaration, and how it finds and shows its rows.
#include "platform/screens/level.h"

#include <algorithm>
#include <cstring>

#include "platform/screens/transaction_form.h"

namespace qev {

// Registers itself with the parent, whose `show` refreshes its children in the order they were
// constructed. The row is allocated once here and is only reassigned afterwards, so slots taken
// into it keep pointing at the row on show.
LevelFrame::LevelFrame(TransactionForm& form, const TableSchema& table, LevelFrame* parent, bool as_grid)
    : ws_{form.workstation()}, table_{table}, row_{table.blank_row()}, form_{form}, parent_{parent} {
    if (parent) parent->children_.push_back(this);
    if (as_grid) make_grid();
}

LevelFrame::~LevelFrame() = default;

// A field's place in `fields_` is its index in `unedited_` too, and decides whether it falls
// before `key_end_`; fields are therefore appended and never reordered.
void LevelFrame::adopt(Field& field) {
    fields_.push_back(&field);
    if (!grid_) return;
    field.grid = &grid();
    grid().columns.push_back(&field);
}

Field& LevelFrame::add_field(const Member& member, Text label, bool is_key) {
    const Column& column = table_.column(member);
    Field& added = field(member.in(row_.get()), std::move(label), column.type).help(column.help_topic());
    if (is_key) {
        key_members_.push_back(member);
        key_fields_.push_back(&added);
        // Counts every field declared so far, not just the keys: a key, a plain field and a second
        // key give 3, while `key_fields_` holds 2. The new field must already be in `fields_` by
        // now.
        key_end_ = fields_.size();
    }
    return added;
}

Field& LevelFrame::field(Slot variable, Text label, FieldType type) {
    form_.require_declaring(*this);
    return form_.field(variable, std::move(label), type);
}

Field& LevelFrame::display(Text label, FieldType type, std::function<Value()> compute) {
    form_.require_declaring(*this);
    return form_.display(std::move(label), type, std::move(compute));
}

void LevelFrame::inherits(const Member& member, std::function<Value()> source) {
    inherited_.emplace_back(member, std::move(source));
}

Slot LevelFrame::last_key_slot() const {
    return key_members_.back().in(row_.get());
}

// Works in a scratch row, so that finding the key of other values leaves the row on show, and
// whatever is typed in it, untouched.
Values LevelFrame::key_in(const Values& values) const {
    const auto row = table_.blank_row();
    table_.assign(row.get(), values);
    return table_.key_of(row.get());
}

// An empty key changes nothing, and a shorter one sets just the leading members. `key` must not be
// longer than the table's key.
void LevelFrame::set_key(const Values& key) {
    for (std::size_t i = 0; i < key.size(); ++i) table_.key().members[i].in(row_.get()).set(key[i]);
}

// Fills just the key members that have no field here. The nearest level above with a column of
// that name wins, and a member with no namesake keeps what `row` held. The sources given to
// `inherits` run last, so they override a match by name.
void LevelFrame::fill_inherited(void* row) const {
    for (const Member& member : table_.key().members) {
        if (std::ranges::count(key_members_, member)) continue;
        const char* const name = table_.column(member).name;
        for (const LevelFrame* above = parent_; above; above = above->parent_) {
            const auto& columns = above->table_.columns();
            const auto same =
                std::ranges::find_if(columns, [&](const Column& c) { return !std::strcmp(c.name, name); });
            if (same == columns.end()) continue;
            member.in(row).set(same->member.of(above->row_.get()));
            break;
        }
    }
    for (const auto& [member, source] : inherited_) member.in(row).set(source());
}

// The leading key values that all the rows of this level share.
Values LevelFrame::group_prefix() const {
    const auto row = table_.blank_row();
    fill_inherited(row.get());
    Values prefix;
    for (const Member& member : table_.key().members) {
        // Stops at the first member that has a field, even if later ones are inherited: for a key
        // (a, b, c) with a field for b alone, the prefix is (a), since rows that share c need not
        // stand together.
        if (std::ranges::count(key_members_, member)) break;
        prefix.push_back(member.of(row.get()));
    }
    return prefix;
}

// Empty without an initial key.
Values LevelFrame::start_key() const {
    if (!initial_key_) return {};
    Values key = group_prefix();
    key.push_back(*initial_key_);
    return key;
}

std::optional<Values> LevelFrame::read(const RowSet& rows) const {
    const auto row = table_.blank_row();
    if (!rows.read_first(row.get())) return std::nullopt;
    return table_.values_of(row.get());
}

std::optional<Values> LevelFrame::read(const Values& key) const {
    return read(ws_.db.rows(table_, key));
}

// The level's rows from `key` on, in either direction; all of them for an empty key.
RowSet LevelFrame::rows_from(const Values& key, bool inclusive, bool backwards) const {
    Selection rows = ws_.db.rows(table_, group_prefix()).selection();
    // Going backwards the key bounds the rows from above, otherwise from below. From key 20,
    // exclusive, that gives the first row past 20 or the last one before it.
    if (!key.empty()) (backwards ? rows.upper : rows.lower) = {key, inclusive};
    // Starts at 1 because a fixed leading key field is no filter: `show_first` opens a new row for
    // it instead of seeking one.
    for (std::size_t at = 1; at < key_fields_.size(); ++at) {
        if (const auto& fixed = key_fields_[at]->fixed_value())
            rows.conditions.push_back({key_members_[at], Is::equal, *fixed});
    }
    rows.backwards = backwards;
    return {ws_.db, std::move(rows)};
}

Values LevelFrame::shown_values() const {
    Values values;
    for (const Field* field : fields_) values.push_back(field->value());
    return values;
}

// A stored row, or else a new one under `new_key`; and the first rows of the levels below.
void LevelFrame::show(const std::optional<Values>& stored, const Values& new_key) {
    // Any first showing uses this up, one of a new row included, so a stored row shown after it
    // has its choices tested even where the first load is trusted.
    const bool first = !std::exchange(shown_before_, true);
    stored_ = stored;
    table_.assign(row_.get(), stored ? *stored : table_.values_of(table_.blank_row().get()));
    if (!stored) {
        fill_inherited(row_.get());
        for (Field* field : fields_) {
            if (field->fixed_value()) field->set(*field->fixed_value());
        }
        // Set before `on_new_` so that the handler can work from the key, and again after it so
        // that nothing the handler does to the key lasts. Without `new_key` neither call changes
        // anything.
        set_key(new_key);
        if (on_new_) on_new_();
        set_key(new_key);
    } else {
        // A row about to be deleted is shown as it is stored: correcting its choices would serve
        // nothing.
        if (!deleting_ && !(first && trusts_first_load_)) {
            for (Field* field : stored_tests_.empty() ? fields_ : stored_tests_) field->check_stored_choice();
        }
        if (on_load_) on_load_();
    }
    for (Field* field : fields_) {
        field->forget_typing();
        field->recompute();
    }
    // Taken from the stored values, not from the row, which `on_load_` may have changed: this key
    // is what navigation and deletion look the row up by.
    shown_key_ = stored ? key_in(*stored) : key();
    // Comes after the handlers and the recomputing, so that what they set does not look like an
    // edit.
    unedited_ = shown_values();
    // Last, because the levels below take inherited key values from this level's row.
    for (LevelFrame* child : children_) child->show_first();
}

// Must come before another row is shown or a new lock is stored in `lock_`, as it releases
// whatever lock is held there.
void LevelFrame::start_afresh() {
    lock_.release();
    validated_ = 0;
    key_accepted_ = written_ = inserted_ = false;
    first_touched_ = nullptr;
}

void LevelFrame::show_first() {
    start_afresh();
    if (grid_) {
        load_lines();
        show_line(0);
    } else if (!parent_ && key_end_ == 0 && unedited_.empty()) {
        // A single row is read once, under its lock, when the form accepts its key.
        fill_inherited(row_.get());
        // Once this holds values, the next `show_first` no longer takes this branch and reads the
        // row.
        unedited_ = shown_values();
    } else if (has_fixed_leading_key() || callers_mode_ == Mode::insert ||
               std::ranges::any_of(key_fields_, &Field::asks_for_new_row)) {
        show(std::nullopt);
    } else {
        // With no row from the start key on, `read` gives nothing and a new row is shown.
        show(read(rows_from(start_key(), true)));
    }
}

void LevelFrame::show_opening() {
    if (!opens_on_ || grid_) return show_first();
    start_afresh();
    const Values wanted = opens_on_();
    if (wanted.empty()) return show(std::nullopt);
    // `wanted` matters only when no row has it: it then becomes the key of the new row.
    show(read(wanted), wanted);
}

// Fields before `key_end_` are not compared, so a key typed over is no edit. Text that cannot be
// read counts as one, even if the field's value is still the loaded one.
bool LevelFrame::has_edits() const {
    if (unedited_.empty()) return false;  // below a single row that has not been read yet
    // A level that has shown nothing yet has nothing to compare.
    for (std::size_t i = key_end_; i < unedited_.size(); ++i) {
        if (fields_[i]->takes_focus() && (fields_[i]->value() != unedited_[i] || fields_[i]->unreadable())) return true;
    }
    return false;
}

bool LevelFrame::has_typed_key() const {
    return std::any_of(fields_.begin(), fields_.begin() + static_cast<std::ptrdiff_t>(key_end_),
                       [](const Field* field) { return field->takes_focus(); });
}

bool LevelFrame::has_fixed_key() const {
    return std::any_of(fields_.begin(), fields_.begin() + static_cast<std::ptrdiff_t>(key_end_),
                       [](const Field* field) { return field->fixed_value().has_value(); });
}

bool LevelFrame::has_fixed_leading_key() const {
    return !key_fields_.empty() && key_fields_.front()->fixed_value().has_value();
}

// Looks at this level and those directly below it, and asks only if one of them has edits.
bool LevelFrame::can_leave_record() const {
    const bool edited = has_edits() || std::ranges::any_of(children_, &LevelFrame::has_edits);
    return !edited || ws_.ui.ask_confirmation("Descarta modificaciones (S/N)");
}

void LevelFrame::navigate(Move move) {
    if (!can_leave_record()) return;
    const bool backwards = move == Move::previous || move == Move::last;
    const bool relative = move == Move::previous || move == Move::next;
    // A new row stands past the last one.
    if (move == Move::next && !stored_) return;
    // Without a stored row, `previous` starts from an empty key and so reaches the last row, just
    // as `last` does. With rows 10, 20 and 30 and 20 on show, `next` reads 30 and `previous` 10.
    const auto reached = move == Move::first
                             ? read(rows_from(start_key(), true))
                             : read(rows_from(relative && stored_ ? shown_key_ : Values{}, false, backwards));
    // At either end nothing is reached, and the row stays with its lock and its edits.
    if (!reached) return;
    start_afresh();
    show(reached);
}

void LevelFrame::select() {
    if (!select_) return;
    select_();
    const auto reached = read(rows_from(key(), true));
    if (!reached) return;
    start_afresh();
    // With rows 10 and 20 and a choice of 15, the row reached is 20: it is shown if the nearest
    // will do, else a new row without the chosen key. Past the last row nothing is reached, and
    // the level stays as the prompt left it.
    show(selects_nearest_ || key_in(*reached) == key() ? reached : std::nullopt);
}

}  // namespace qev
