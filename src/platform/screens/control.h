// The parts of a screen, as plain data and behaviour. The widgets that draw them are in widgets/.
#pragma once

#include <functional>

#include <QStringList>

#include "platform/core/value.h"

namespace qev {

class Field;

using Handler = std::function<void()>;

class Control {
public:
    struct Look {
        Text label;
        Text tooltip;
        int help_topic = 0;  // 0: the screen's
        bool visible = true;
        bool same_line = false;
        int page = -1;  // -1: on no tab page
    };

    explicit Control(Text label) : look{std::move(label)} {}
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    virtual bool takes_focus() const { return false; }

    Look look;
    // Asked after every event; a hidden field keeps its value.
    std::function<bool()> shown_when;
};

// The options that all controls share, chaining as the control's own.
template <class Self>
class ControlOf : public Control {
public:
    using Control::Control;

    Self& tooltip(Text text) { return with(look.tooltip, std::move(text)); }
    Self& help(int topic) { return with(look.help_topic, topic); }
    Self& hidden(bool hide = true) { return with(look.visible, !hide); }
    Self& shown_if(std::function<bool()> condition) { return with(shown_when, std::move(condition)); }
    // To the right of the control declared before it.
    Self& same_line() { return with(look.same_line, true); }

protected:
    template <class T>
    Self& with(T& option, std::type_identity_t<T> value) {
        option = std::move(value);
        return static_cast<Self&>(*this);
    }
};

// Tooltips never show to the keyboard, so a screen spells out its keys, "F4: busca", on lines of their own.
inline Text key_line(const QStringList& keys) {
    return keys.join("   ·   ");
}

// A fixed text, a picture, or both. A program may change either while the screen is open.
class Note : public ControlOf<Note> {
public:
    using ControlOf::ControlOf;

    Note& says(Text text) { return with(look.label, std::move(text)); }
    Note& heading() { return with(is_heading, true); }
    Note& picture(Text name) { return with(picture_name, std::move(name)); }
    // Never broken: the keys of a line read as one, at even gaps.
    Note& unbroken() { return with(is_unbroken, true); }

    bool is_heading = false;
    bool is_unbroken = false;
    Text picture_name;
};

// Rows under columns. Each column is a Field; one that takes the focus is edited in the current row.
class Grid : public ControlOf<Grid> {
public:
    Grid() : ControlOf{{}} {}

    Grid& rows_shown(int count) { return with(screenful, count); }

    virtual int row_count() const = 0;
    virtual int current_row() const = 0;
    virtual Value cell(int row, int column) const = 0;

    // The user's intentions. `row` may lie past either end; `column` is null when the keys asked for the move.
    virtual void go_to_row(int row, Field* column) = 0;
    virtual void sort_by(int /*column*/) {}
    virtual void scrolled_to_end() {}
    // These three reach only a grid that takes the focus as a whole.
    virtual void type(const Text& /*character*/) {}
    virtual void activate() {}
    virtual void right_click() {}

    std::vector<Field*> columns;
    int screenful = 12;
};

// A tree or, when no node has a parent, a list with icons. Nodes are numbered from 0 as they are added.
class Tree : public ControlOf<Tree> {
public:
    static constexpr int none = -1;

    struct Node {
        Text caption;
        Text icon;
        int parent = none;
        bool open = false;
    };

    using ControlOf::ControlOf;

    int add(Text caption, Text icon, int parent = none) {
        nodes.push_back({std::move(caption), std::move(icon), parent});
        return static_cast<int>(nodes.size()) - 1;
    }
    void clear() {
        nodes.clear();
        selected = none;
        ++generation;
    }
    bool takes_focus() const override { return look.visible; }

    std::vector<Node> nodes;
    int selected = none;
    int generation = 0;

    Handler on_select;
    Handler on_activate;  // Enter or a double click
    Handler on_right_click;
    std::function<void(int node)> on_open;
};

}  // namespace qev
