// A presenter draws one control of a Screen and reports what the user does to it. It holds no state of its own, and
// its widget never takes the focus by itself: it is given it when the screen says so.
#pragma once

#include <memory>

#include <QWidget>

#include "platform/screens/screen.h"

namespace qev {

class Presenter {
public:
    virtual ~Presenter() = default;

    virtual QWidget& widget() = 0;
    virtual void refresh() = 0;
    // The widget to give the focus to when `control` has it; null when the control is another presenter's.
    virtual QWidget* widget_for(const Control& control) = 0;
    // A key pressed while it has the focus; answers whether it was used.
    virtual bool handle_key(QKeyEvent& /*key*/) { return false; }
};

// `in_cell`: the editor of a grid's column, which the grid lays over the current row.
std::unique_ptr<Presenter> present_field(Screen& screen, Field& field, QWidget& parent, bool in_cell = false);
std::unique_ptr<Presenter> present_grid(Screen& screen, Grid& grid, QWidget& parent);
std::unique_ptr<Presenter> present_tree(Screen& screen, Tree& tree, QWidget& parent);

// In pixels, for the widest value of the field.
int data_width(const Field& field, const QFontMetrics& metrics);

}  // namespace qev
