// A list panel shows rows under a few filters, a screenful at a time, and acts on them through its buttons and the
// codes typed in its option column. A prompt is a list that returns the row chosen.
#pragma once

#include <map>

#include "platform/screens/screen.h"
#include "platform/tables/database.h"

namespace qev {

// All of a list that does not depend on the type of its rows.
class ListFrame : public Screen {
public:
    // Filters are the fields declared before the first column. A changed one takes effect when the focus enters the
    // list or an action ends.

    // The option column; declare it before the others.
    void option_column(Text title = " Op. ");
    // What a code does. Its row is the current one meanwhile, so a button's handler serves as it is.
    void option(char code, Handler handler) { options_[Text{QChar{code}}] = std::move(handler); }
    // The error box for any other code. Blank, as at first, passes over it in silence.
    void unknown_option_says(Text message) { unknown_option_ = std::move(message); }
    // After the pass over the codes. At first, a reload from the top.
    void after_options(Reload how) { after_options_ = how; }
    // Also after the pass, before that reload, whether any code was typed or the list is empty.
    void after_options(Handler step) { after_options_step_ = std::move(step); }
    // Only the current row's code is served; those typed in other rows are dropped.
    void serves_current_row_only() { current_row_only_ = true; }

    // The focus starts in the first filter, and nothing is read until it reaches the list or the user asks.
    void opens_empty() { opens_empty_ = true; }
    // As opens_empty, and the list also fills the first time that the first filter is left, even unchanged.
    void opens_empty_until_first_filter_is_left() { opens_empty_ = fills_when_first_filter_is_left_ = true; }
    // Where the focus goes from a list that a reload asked for by the user leaves empty, where no control would show
    // it. At first, the first filter.
    void focus_when_empty(Field& field) { focus_when_empty_ = &field; }
    void loads_whole() { loads_whole_ = true; }
    // A reload reads a screenful; one that keeps the row reads also as far as its place plus a screenful, or with
    // this, only as far as its place.
    void keeping_row_reads_only_to_it() { keeping_row_reads_only_to_it_ = true; }
    // Runs before each reload, which it can prevent by closing the screen.
    void on_reload(Handler handler) { on_reload_ = std::move(handler); }
    void on_row_change(Handler handler) { on_row_change_ = std::move(handler); }
    void on_right_click(Handler handler) { on_right_click_ = std::move(handler); }
    // A click on a cell of `column`, once its row is the current one.
    void on_click(const Field& column, Handler handler) { on_click_[&column] = std::move(handler); }
    // Asks for a reload at the end of the event in hand, whatever becomes of it.
    void reload(Reload how = Reload::from_top);

    bool is_empty() const { return lines_.empty(); }
    Grid& grid();

    void go_to(Control& control) override;
    void edit(Field& field, const Handler& change) override;
    void perform(Action& action) override;

protected:
    using Row = std::shared_ptr<const void>;
    // Gives the next row at each call, and null at the end.
    using Source = std::function<Row()>;

    ListFrame(Workstation& ws, ScreenOptions options);

    Field& add_column(Text title, FieldType type, std::function<Value(const void* row)> read);
    const void* current_row() const { return lines_.empty() ? nullptr : lines_[current_].row.get(); }
    void show_current_as(Row row);
    // The buttons and menus of a prompt; `chosen` is the confirmation.
    void become_prompt(Handler chosen);

    void start() override;
    void settle() override;

    std::function<Source()> open_source_;
    std::function<bool(const void* row)> admits_;

private:
    class Rows;
    struct Line {
        Row row;
        Values cells;
    };

    void load(int count);
    void load_again();
    void move_to(int row);
    void go_to_last();
    void sort_by(int column);
    void run_options();

    Rows* grid_ = nullptr;
    std::vector<std::function<Value(const void*)>> readers_;
    std::vector<Line> lines_;
    int current_ = 0;
    Source source_;  // empty once the list is complete
    Reload pending_ = Reload::no;
    bool stale_ = true;  // the rows are not those of the present filters
    int sorted_by_ = -1;
    bool descending_ = false;

    bool has_options_ = false;
    std::map<Text, Handler> options_;
    Text unknown_option_;
    Reload after_options_ = Reload::from_top;
    Handler after_options_step_;
    bool current_row_only_ = false;
    bool opens_empty_ = false;
    bool fills_when_first_filter_is_left_ = false;
    bool loads_whole_ = false;
    bool keeping_row_reads_only_to_it_ = false;
    Field* focus_when_empty_ = nullptr;
    bool leaves_empty_grid_ = false;  // at the next load, when that leaves no row
    Control* parked_ = nullptr;       // where an empty grid sent the focus
    Handler on_reload_, on_row_change_, on_right_click_;
    std::map<const Field*, Handler> on_click_;
};

template <class T>
class ListPanel : public ListFrame {
public:
    ListPanel(Workstation& ws, ScreenOptions options) : ListFrame{ws, std::move(options)} {}

    // `query` gives a Walk<T> or a std::vector<T> for the filters as they stand, and is called at every reload.
    template <class Query>
    void rows(Query query) {
        open_source_ = [query] { return source_of(query()); };
    }
    // A further test of each row, for what the query cannot say.
    void only(std::function<bool(const T&)> test) {
        admits_ = [test](const void* row) { return test(*static_cast<const T*>(row)); };
    }

    // A table's field.
    Field& column(MemberOf<T> member, Text title) {
        return column(member, std::move(title), type_of(member)).help(find_column(member)->help_topic());
    }
    Field& column(MemberOf<T> member, Text title, FieldType type) {
        return add_column(std::move(title), type, [member](const void* row) { return member.of(row); });
    }
    // Worked out once, as the row is loaded.
    Field& column(Text title, FieldType type, std::function<Value(const T&)> read) {
        return add_column(std::move(title), type,
                          [read](const void* row) { return read(*static_cast<const T*>(row)); });
    }

    // The usual two filters, and the rows that they admit, of a table whose key is a code: from a code on, and with a
    // piece of the name as it is stored.
    void filter_by_code_and_name(const Table<T>& table, MemberOf<T> code, MemberOf<T> name,
                                 Text code_label = "Código >=", Text name_label = "Nombre ::") {
        T& filter = variable<T>();
        Field& from = field(code.in(&filter), std::move(code_label), code);
        if (from.form().type.kind == ValueKind::text) from.capitals();
        field(name.in(&filter), std::move(name_label), name).capitals().same_line();
        rows([this, &table, &filter, code, name] {
            return ws_.db.walk(table).from(code.of(&filter)).where(name, Is::containing, name.of(&filter));
        });
    }

    // Blank when the list is empty.
    T current() const { return current_row() ? *static_cast<const T*>(current_row()) : T{}; }
    // The current row as `row` has it, at once and without a reload: for a step that changed it and is followed by
    // others before the list is read again. Its option code stays.
    void show_again(const T& row) { show_current_as(std::make_shared<const T>(row)); }

private:
    static Source source_of(const Walk<T>& walk) {
        return [cursor = std::make_shared<Cursor>(walk.cursor())]() -> Row {
            auto row = std::make_shared<T>();
            return cursor->next(row.get()) ? row : nullptr;
        };
    }
    static Source source_of(std::vector<T> all) {
        return [kept = std::make_shared<std::vector<T>>(std::move(all)), at = std::size_t{}]() mutable -> Row {
            return at < kept->size() ? Row{kept, &(*kept)[at++]} : nullptr;
        };
    }
};

template <class T>
class PromptPanel : public ListPanel<T> {
public:
    PromptPanel(Workstation& ws, ScreenOptions options) : ListPanel<T>{ws, with_company(std::move(options))} {
        this->become_prompt([this] { chosen_ = this->current(); });
    }

    // Nothing when the user leaves; a blank row when he confirms an empty list.
    std::optional<T> choose() {
        this->run();
        return chosen_;
    }
    // Puts a field of the row chosen into `key`, which otherwise stays as it is.
    void choose(MemberOf<T> member, Slot key) {
        if (choose()) key.set(member.of(&*chosen_));
    }

private:
    static ScreenOptions with_company(ScreenOptions options) {
        if (options.header == Header::plain) options.header = Header::company;
        return options;
    }

    std::optional<T> chosen_;
};

// The whole of a plain prompt over a table of codes and names.
template <class T>
void choose_code(Workstation& ws, ScreenOptions options, const Table<T>& table, std::type_identity_t<MemberOf<T>> code,
                 std::type_identity_t<MemberOf<T>> name, Slot key) {
    PromptPanel<T> prompt{ws, std::move(options)};
    prompt.filter_by_code_and_name(table, code, name);
    prompt.column(code, "Código");
    prompt.column(name, "Nombre");
    prompt.choose(code, key);
}

}  // namespace qev
