/*
 * Shows rows under filters and postpones reading them: a changed filter marks the rows stale,
 * entering the grid or ending an action turns that into a pending reload, and settle carries it
 * out. load_again then opens a new source, from which load draws rows in batches as the current
 * row or the scroll nears the end, working out each row's cells as it arrives. The nested grid
 * holds no rows of its own and passes its events on to the list. Codes typed in the option column
 * wait in cell 0 of their rows until run_options takes them.
 */
#include "platform/screens/list_panel.h"

#include <algorithm>

namespace qev {
namespace {

constexpr int row_limit = 9999;
constexpr auto nothing_listed = "No hay registros que cumplan la condicion";

}  // namespace

class ListFrame::Rows : public Grid {
public:
    // The rows shown, the last of them in part, rounded up.
    explicit Rows(ListFrame& list) : list_{list} { screenful = 14; }

    bool takes_focus() const override { return look.visible; }
    int row_count() const override { return static_cast<int>(list_.lines_.size()); }
    int current_row() const override { return list_.current_; }
    Value cell(int row, int column) const override { return list_.lines_[row].cells[column]; }

    // Entering a stale list asks for a reload, and `row` then counts among rows about to be
    // replaced, so both the move and the click are dropped. The keyboard moves pass a null
    // `clicked`, which matches no handler.
    void go_to_row(int row, Field* clicked) override {
        list_.go_to(*this);
        if (list_.pending_ != Reload::no) return;
        list_.move_to(row);
        const auto handler = list_.on_click_.find(clicked);
        if (handler != list_.on_click_.end() && !list_.is_empty()) handler->second();
    }
    // A click on a header enters the list, so a changed filter reloads first and the sort applies to the new rows.
    void sort_by(int column) override {
        list_.go_to(*this);
        list_.settle();
        list_.sort_by(column);
    }
    void scrolled_to_end() override { list_.load(screenful); }
    void type(const Text& character) override {
        if (list_.has_options_ && !list_.is_empty()) list_.lines_[list_.current_].cells[0] = in_capitals(character);
    }
    void activate() override { list_.perform(list_.action(command::confirm)); }
    void right_click() override {
        if (list_.on_right_click_) list_.on_right_click_();
    }

private:
    ListFrame& list_;
};

ListFrame::ListFrame(Workstation& ws, ScreenOptions options) : Screen{ws, std::move(options)} {
    without_menu();
    action(command::exit).tooltip("Vuelve al Diálogo Anterior");
    action(command::help).tooltip("Ayuda sobre este Diálogo");
    on(command::confirm, [this] { run_options(); });
    on(command::reload,
       [this] {
           go_to(grid());
           leaves_empty_grid_ = true;
       })
        .tooltip("Refrescar Pantalla")
        .then(Reload::from_top);
    add_idle_moves();
    on(command::first, [this] { grid().go_to_row(0, nullptr); });
    on(command::previous, [this] { grid().go_to_row(current_ - 1, nullptr); });
    on(command::next, [this] { grid().go_to_row(current_ + 1, nullptr); });
    on(command::last, [this] { go_to_last(); });
}

void ListFrame::become_prompt(Handler chosen) {
    with_menu();
    action(command::exit).tooltip("Vuelve al Dialogo Anterior");
    action(command::help).tooltip("Ayuda sobre este Dialogo");
    on(command::confirm, [this, chosen = std::move(chosen)] {
        // Never a row that the filters on show no longer admit.
        if (stale_) load_again();
        chosen();
        close();
    }).tooltip("Confirmar el Item Seleccionado");
}

// load_again and move_to use grid_ directly, so this must have run before either of them.
Grid& ListFrame::grid() {
    if (!grid_) grid_ = &add<Rows>(*this);
    return *grid_;
}

Field& ListFrame::add_column(Text title, FieldType type, std::function<Value(const void*)> read) {
    Grid& rows = grid();
    Field& column = display(std::move(title), type, [type] { return Value::blank(type); });
    // The grid's columns, readers_ and the cells of each line share one index, so the column and
    // its reader must be added together and in the same order.
    column.grid = &rows;
    rows.columns.push_back(&column);
    readers_.push_back(std::move(read));
    return column;
}

void ListFrame::option_column(Text title) {
    has_options_ = true;
    add_column(std::move(title), text(1), [](const void*) { return Value{}; });
}

// Reload::no leaves an earlier request standing: when a handler asks for keeping_row and its
// action has no reload of its own, perform does not cancel it. Otherwise the last request wins.
void ListFrame::reload(Reload how) {
    if (how != Reload::no) pending_ = how;
}

void ListFrame::start() {
    // After the filter's own rules, which may refuse it.
    if (auto* first = dynamic_cast<Field*>(first_stop()); first && fills_when_first_filter_is_left_)
        first->rule([this, left = false]() mutable {
            if (!std::exchange(left, true)) reload();
        });
    Screen::start();
    if (opens_empty_) return;
    // stale_ starts as true, so entering the grid is what asks for the first load.
    go_to(grid());
    leaves_empty_grid_ = true;
}

void ListFrame::go_to(Control& control) {
    Screen::go_to(control);
    if (&control == grid_ && stale_) reload();
}

void ListFrame::edit(Field& field, const Handler& change) {
    const Value before = field.value();
    Screen::edit(field, change);
    if (field.value() != before) stale_ = true;
}

void ListFrame::perform(Action& action) {
    Screen::perform(action);
    reload(action.reload);
    // A list that opens empty, with no rows and no source left to read, is not filled merely
    // because an action ended.
    const bool never_loaded = opens_empty_ && lines_.empty() && !source_;
    // A request already pending is left alone, since reload() would turn a keeping_row into
    // from_top.
    if (stale_ && !never_loaded && pending_ == Reload::no) reload();
}

void ListFrame::settle() {
    const bool loaded = pending_ != Reload::no;
    if (loaded) load_again();
    // The on_reload handler may have closed the screen, and then the focus must not be moved.
    if (is_closed()) return;
    // The grid's first rows, such as one just added, take the focus back from where an empty grid had sent it.
    if (loaded && !lines_.empty() && std::exchange(parked_, nullptr) == focus() && focus()) put_focus(*grid_);
    // An empty grid shows no focus. Only the opening and F5 leave it: Tab into it is the clerk's own choice.
    if (!std::exchange(leaves_empty_grid_, false) || !lines_.empty() || focus() != grid_) return;
    Control* const target = focus_when_empty_ ? focus_when_empty_ : first_stop();
    // Remembering the target lets a later load that finds rows give the focus back to the grid,
    // but only if the user has not moved it meanwhile.
    if (target && target != grid_ && target->takes_focus()) put_focus(*(parked_ = target));
}

void ListFrame::load_again() {
    // The request is cleared before the steps that can fail, so a failed reload is not tried again
    // until something asks for it.
    const bool keeping = std::exchange(pending_, Reload::no) == Reload::keeping_row;
    const int kept = keeping ? current_ : 0;
    // The kept row's place counts from 1, and there is none in an empty list.
    const int place = keeping && !lines_.empty() ? current_ + 1 : 0;
    const int screenful = grid_->screenful;
    // The old rows are still in place here: a filter that is refused leaves them on show, with
    // stale_ unchanged.
    validate_pending_fields(grid_);
    if (on_reload_) on_reload_();
    if (is_closed()) return;

    const bool was_empty = lines_.empty();
    lines_.clear();
    current_ = 0;
    // With no sorted column, the next click on any header sorts upwards.
    sorted_by_ = -1;
    stale_ = false;
    source_ = open_source_();
    // With a screenful of 14 and current_ at 20, place is 21: keeping the row reads 35 rows, or 21
    // with keeping_row_reads_only_to_it_, and a reload from the top reads 14. Loading whole asks
    // for one row over the limit, so that load meets a 10000th row and reports it.
    load(loads_whole_ ? row_limit + 1 : keeping_row_reads_only_to_it_ ? std::max(place, screenful) : place + screenful);
    // When fewer rows came back than the kept place needs, the first row stays current.
    if (kept < std::ssize(lines_)) current_ = kept;
    if (lines_.empty() || was_empty) ws_.ui.show_status_message(lines_.empty() ? nothing_listed : "");
}

void ListFrame::load(int count) {
    while (source_ && count > 0) {
        // A source that fails is not asked again.
        Source source = std::exchange(source_, nullptr);
        Row row = source();
        if (!row) return;
        if (!admits_ || admits_(row.get())) {
            if (lines_.size() == row_limit) return ws_.ui.show_error_box("Numero de lineas excedio el limite de 9999");
            Values cells;
            for (const auto& read : readers_) cells.push_back(read(row.get()));
            lines_.push_back({std::move(row), std::move(cells)});
            --count;
        }
        // Reached only with a row in hand. The returns above leave source_ empty, at the end or at
        // the limit, so later calls read nothing more.
        source_ = std::move(source);
        ws_.ui.keep_alive();
    }
}

void ListFrame::move_to(int row) {
    // Reads ahead only when moving down: with 28 rows and a screenful of 14, going to row 13
    // leaves 15 and reads nothing, while row 14 leaves 14 and loads more.
    if (row > current_ && std::ssize(lines_) - row <= grid_->screenful) load(grid_->screenful);
    if (lines_.empty()) return;
    current_ = std::clamp(row, 0, static_cast<int>(lines_.size()) - 1);
    if (on_row_change_) on_row_change_();
}

void ListFrame::show_current_as(Row row) {
    if (lines_.empty()) return;
    Line& line = lines_[current_];
    for (std::size_t at = has_options_ ? 1 : 0; at < readers_.size(); ++at) line.cells[at] = readers_[at](row.get());
    line.row = std::move(row);
}

void ListFrame::go_to_last() {
    go_to(grid());
    // Carries out now the reload that go_to may have asked for; otherwise the rows read next would
    // come from the old source.
    settle();
    load(row_limit + 1);
    // The limit is past any row, and move_to clamps it to the last one loaded.
    move_to(row_limit);
}

void ListFrame::sort_by(int column) {
    // Clicks on one header go up, down, up; another header starts upwards again.
    descending_ = column == sorted_by_ && !descending_;
    sorted_by_ = column;
    std::ranges::stable_sort(lines_, [&](const Line& a, const Line& b) {
        // Swapping the operands, instead of reversing the list, keeps equal rows in their order
        // both ways.
        return descending_ ? b.cells[column] < a.cells[column] : a.cells[column] < b.cells[column];
    });
    current_ = 0;
}

void ListFrame::run_options() {
    if (!has_options_ || (lines_.empty() && !after_options_step_)) return;
    const int selected = current_;
    for (int row = 0; row < std::ssize(lines_) && !is_closed(); ++row) {
        // The code is taken out before it is served, so a handler that fails does not find it
        // again at the next pass.
        const Value code = std::exchange(lines_[row].cells[0], Value{});
        if (code.is_blank() || (current_row_only_ && row != selected)) continue;
        // Set directly and not by move_to, so the pass loads no rows and does not run
        // on_row_change_.
        current_ = row;
        const auto known = options_.find(code.text());
        if (known != options_.end()) {
            attempt(ws_.ui, known->second);
        } else if (!unknown_option_.isEmpty()) {
            ws_.ui.show_error_box(unknown_option_);
        }
    }
    current_ = selected;
    if (after_options_step_ && !is_closed()) after_options_step_();
    // Unless it is Reload::no, this replaces any request that the option handlers made.
    reload(after_options_);
}

}  // namespace qev
