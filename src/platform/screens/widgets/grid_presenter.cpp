// A grid: a table that only shows, with the editor of the focused column laid over its cell.
#include <algorithm>

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>

#include "platform/screens/widgets/presenter.h"

namespace qev {
namespace {

constexpr int widest_grid = 1120;

// Reads each cell from the Grid when the view asks and stores nothing but a row count. That count
// is what the view has been told, and may differ from the grid's own until the next catch_up().
class GridModel final : public QAbstractTableModel {
public:
    explicit GridModel(const Grid& grid) : grid_{grid} {}

    int rowCount(const QModelIndex& = {}) const override { return rows_; }
    int columnCount(const QModelIndex& = {}) const override { return static_cast<int>(grid_.columns.size()); }

    QVariant data(const QModelIndex& index, int role) const override {
        const Field& column = *grid_.columns[index.column()];
        // A number with a list of choices is aligned to the left, like text.
        const bool numeric = column.form().type.kind == ValueKind::number && column.form().choices.empty();
        if (role == Qt::TextAlignmentRole)
            return ((numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter).toInt();
        if (role == Qt::ToolTipRole && !column.look.tooltip.isEmpty()) return column.look.tooltip;
        // The window may be painted in the middle of a reload.
        if (role != Qt::DisplayRole || index.row() >= grid_.row_count()) return {};
        const Value value = grid_.cell(index.row(), index.column());
        // A value of another kind than its column, which text_of() is not asked to write, shows as
        // an empty cell.
        return value.kind() == column.form().type.kind ? column.text_of(value) : Text{};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        return grid_.columns[section]->look.label;
    }

    // Announces just the difference in length: from 10 rows to 13 it inserts rows 10 to 12, from
    // 13 to 4 it removes rows 4 to 12. Changed contents are not announced, so GridView::refresh()
    // repaints the viewport for them. Qt requires rows_ to change between the begin and end calls.
    void catch_up() {
        const int now = grid_.row_count();
        if (now > rows_) {
            beginInsertRows({}, rows_, now - 1);
            rows_ = now;
            endInsertRows();
        } else if (now < rows_) {
            beginRemoveRows({}, now, rows_ - 1);
            rows_ = now;
            endRemoveRows();
        }
    }

private:
    const Grid& grid_;
    int rows_ = 0;
};

// The table refuses keyboard focus: keys arrive through handle_key(), and mouse presses through
// the handlers below. Both change the Grid inside screen_.event(), and refresh() brings its rows,
// current row and focused column back into the view. The Grid stays the one source of what is
// selected.
class GridView final : public QTableView, public Presenter {
public:
    GridView(Screen& screen, Grid& grid, QWidget& parent)
        : QTableView{&parent}, screen_{screen}, grid_{grid}, model_{grid} {
        // The model goes in before lay_out_columns(), because the header has no sections to size
        // until then.
        setModel(&model_);
        setFocusPolicy(Qt::NoFocus);
        setSelectionBehavior(SelectRows);
        setSelectionMode(SingleSelection);
        setEditTriggers(NoEditTriggers);
        setAlternatingRowColors(true);
        setWordWrap(false);
        setAutoScroll(false);
        setHorizontalScrollMode(ScrollPerPixel);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        verticalHeader()->hide();
        verticalHeader()->setMinimumSectionSize(1);
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 7);
        horizontalHeader()->setHighlightSections(false);
        horizontalHeader()->setMinimumSectionSize(24);
        lay_out_columns();
        // Without a text to widen, a grid is as wide as its columns rather than a frame around blank room.
        if (elastic_ < 0) setSizePolicy(QSizePolicy::Maximum, sizePolicy().verticalPolicy());

        // QTableView selects a whole column when its header is pressed. Here a click on the header
        // sorts instead.
        disconnect(horizontalHeader(), &QHeaderView::sectionPressed, this, nullptr);
        connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this](int column) { screen_.event([&] { grid_.sort_by(column); }); });
        connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { place_editor(); });
        // actionTriggered comes when the user works the bar, not when scrollTo() moves it. At that
        // moment sliderPosition() is already the new position while value() is still the old one.
        connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] {
            const QScrollBar& bar = *verticalScrollBar();
            if (bar.sliderPosition() == bar.maximum()) screen_.event([this] { grid_.scrolled_to_end(); });
        });
    }

    QWidget& widget() override { return *this; }
    // Null for a control that is neither this grid nor one of its columns, which tells
    // FormLayout::presenter_of() to look further.
    QWidget* widget_for(const Control& control) override {
        if (&control == &grid_) return this;
        const int column = column_of(&control);
        return column < 0 ? nullptr : &editors_[column]->widget();
    }

    void refresh() override {
        // The rows must be caught up first: show_current_row() and place_editor() ask the model
        // for an index, and a row it does not know yet gives an invalid one.
        model_.catch_up();
        const int column = column_of(screen_.focus());
        for (int at = 0; at < model_.columnCount(); ++at) {
            setColumnHidden(at, !grid_.columns[at]->look.visible);
            // The editors of all columns exist from the start, and at most one shows: that of the
            // focused column.
            editors_[at]->widget().setVisible(at == column);
            editors_[at]->refresh();
        }
        show_current_row(column);
        place_editor();
        viewport()->update();
    }

    // The editor in the focused cell has first claim on a key. What it leaves moves the row,
    // unless Ctrl or Alt is held, and the rest depends on whether a cell or the list has the
    // focus. False hands the key back to the caller.
    bool handle_key(QKeyEvent& key) override {
        const int column = column_of(screen_.focus());
        if (column >= 0 && editors_[column]->handle_key(key)) return true;
        if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        switch (key.key()) {
        case Qt::Key_Up: return move_by(-1);
        case Qt::Key_Down: return move_by(1);
        case Qt::Key_PageUp: return move_by(-grid_.screenful);
        case Qt::Key_PageDown: return move_by(grid_.screenful);
        default: return column < 0 ? handle_list_key(key) : handle_cell_key(key, column);
        }
    }

    // Room for one screenful of rows. With columns of 1150, a bar of 14 and a frame of 1, the
    // width comes to 1166, over the limit of 1120; the hint is then 1120 wide and 14 higher, to
    // fit the horizontal bar.
    QSize sizeHint() const override {
        const int bar = verticalScrollBar()->sizeHint().width();
        const int width = natural_width_ + bar + 2 * frameWidth();
        const int height = horizontalHeader()->sizeHint().height() + 2 * frameWidth() +
                           grid_.screenful * verticalHeader()->defaultSectionSize();
        return width <= widest_grid ? QSize{width, height} : QSize{widest_grid, height + bar};
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // The cell is looked up before the event starts, since the event may change the rows. A
        // press on blank room keeps the current row and names no column.
        const QModelIndex cell = indexAt(event->pos());
        screen_.event([&] {
            grid_.go_to_row(cell.isValid() ? cell.row() : grid_.current_row(),
                            cell.isValid() ? grid_.columns[cell.column()] : nullptr);
            // The row is chosen before right_click(), so that it acts on the row under the
            // pointer.
            if (event->button() == Qt::RightButton) grid_.right_click();
        });
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        // The first click may have gone to another window, or reloaded the list, and chosen no row.
        if (indexAt(event->pos()).row() == grid_.current_row()) screen_.event([this] { grid_.activate(); });
    }
    // Empty, so that dragging does not start the table's own selection, which would part from the
    // grid's current row.
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
    // With columns of 600 in all, an elastic one of 150 and a viewport of 800, that column grows
    // to 350. In a viewport of 500 it stays at 150 and the table scrolls.
    void resizeEvent(QResizeEvent* event) override {
        QTableView::resizeEvent(event);
        // The widest text takes whatever room is left over.
        if (elastic_ >= 0) setColumnWidth(elastic_, elastic_width_ + std::max(0, viewport()->width() - natural_width_));
        place_editor();
    }
    void scrollContentsBy(int dx, int dy) override {
        QTableView::scrollContentsBy(dx, dy);
        place_editor();
    }

private:
    // Makes one editor per column, hidden ones included, so that editors_ and grid_.columns share
    // their indexes. The editors are children of the viewport, whose coordinates visualRect()
    // uses. A title of 60 over data of 90 gives a width of 102; hidden columns do not count
    // towards natural_width_.
    void lay_out_columns() {
        for (int at = 0; at < model_.columnCount(); ++at) {
            Field& column = *grid_.columns[at];
            editors_.push_back(present_field(screen_, column, *viewport(), true));
            const int title = fontMetrics().horizontalAdvance(column.look.label);
            const int data = data_width(column, fontMetrics());
            const int width = std::max(title, data) + 12;
            setColumnWidth(at, width);
            if (!column.look.visible) continue;
            natural_width_ += width;
            // A short code under a long title would only gain blank room.
            if (column.form().type.kind == ValueKind::text && data > title && width > elastic_width_) {
                elastic_ = at;
                elastic_width_ = width;
            }
        }
    }

    // Compares addresses, and gives -1 when the control is not a column of this grid.
    int column_of(const Control* control) const {
        const auto found = std::ranges::find(grid_.columns, control);
        return found == grid_.columns.end() ? -1 : static_cast<int>(found - grid_.columns.begin());
    }

    void show_current_row(int column) {
        // The bar is strong only where the keys act on the row as a whole.
        const bool strong = screen_.focus() == &grid_;
        QPalette colours = palette();
        colours.setColor(QPalette::Highlight, QColor{strong ? "#2f6fb2" : "#d3e1f1"});
        colours.setColor(QPalette::HighlightedText, QColor{strong ? "white" : "#16202a"});
        // Setting a palette makes Qt restyle and repaint the widget, so an unchanged one is left
        // alone.
        if (colours != palette()) setPalette(colours);

        // With no focused column, column 0 stands in, as an index needs one. A current row outside
        // the model, as in an empty grid, gives an invalid index and nothing is selected.
        const QModelIndex current = model_.index(grid_.current_row(), std::max(column, 0));
        if (!current.isValid() || current == currentIndex()) return;
        // The editor stays as the row changes under it, and the new row's value may be the very one just typed.
        if (auto* line = column < 0 ? nullptr : qobject_cast<QLineEdit*>(&editors_[column]->widget()))
            line->selectAll();
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // Qt puts off the layout after rows change. Unless it is done now, scrollTo() would work
        // with the old scroll range.
        executeDelayedItemsLayout();
        updateGeometries();
        if (isVisible()) scrollTo(current);
    }

    void place_editor() {
        const int column = column_of(screen_.focus());
        // A call may come while lay_out_columns() is still filling editors_, hence the check
        // against its size.
        if (column < 0 || column >= std::ssize(editors_)) return;
        editors_[column]->widget().setGeometry(visualRect(model_.index(grid_.current_row(), column)));
    }

    bool move_by(int rows) {
        // The target is passed on unclipped: Page Up from row 3 with a screenful of 10 asks for
        // row -7.
        screen_.event([&] { grid_.go_to_row(grid_.current_row() + rows, nullptr); });
        return true;
    }

    bool handle_list_key(const QKeyEvent& key) {
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            screen_.event([this] { grid_.activate(); });
        } else if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete) {
            screen_.event([this] { grid_.type({}); });
        } else if (key.key() == Qt::Key_Left || key.key() == Qt::Key_Right) {
            horizontalScrollBar()->triggerAction(key.key() == Qt::Key_Left ? QScrollBar::SliderPageStepSub
                                                                           : QScrollBar::SliderPageStepAdd);
        } else if (key.text().size() == 1 && key.text().front().isPrint()) {
            screen_.event([&] { grid_.type(key.text()); });
        } else {
            return false;
        }
        return true;
    }

    // Left and Right leave a cell from the ends of its text, or when all of it is selected; never the row.
    bool handle_cell_key(const QKeyEvent& key, int column) {
        // With Shift held the arrows select text, so they are left alone.
        if ((key.key() != Qt::Key_Left && key.key() != Qt::Key_Right) || key.modifiers() & Qt::ShiftModifier)
            return false;
        const int step = key.key() == Qt::Key_Left ? -1 : 1;
        // An editor that is not a line edit has no cursor to ask about, and the arrows leave it at
        // once. In "1234", Right leaves from position 4 and Left from position 0.
        if (const auto* line = qobject_cast<QLineEdit*>(&editors_[column]->widget())) {
            const bool at_end = line->cursorPosition() == (step < 0 ? 0 : line->text().size());
            if (!at_end && line->selectedText() != line->text()) return false;
        }
        // Columns that take no focus are skipped. If none is left on that side the key is still
        // used up, and the focus stays where it is.
        for (int at = column + step; at >= 0 && at < model_.columnCount(); at += step) {
            if (!grid_.columns[at]->takes_focus()) continue;
            screen_.event([&] { screen_.go_to(*grid_.columns[at]); });
            break;
        }
        return true;
    }

    Screen& screen_;
    Grid& grid_;
    GridModel model_;
    std::vector<std::unique_ptr<Presenter>> editors_;
    int natural_width_ = 0;
    // The column that takes the spare width, or -1 if there is none.
    int elastic_ = -1;
    int elastic_width_ = 0;
};

}  // namespace

// The caller owns the view, though it also has a Qt parent. It must be destroyed before that
// parent deletes its children, as happens with the members of FormLayout.
std::unique_ptr<Presenter> present_grid(Screen& screen, Grid& grid, QWidget& parent) {
    return std::make_unique<GridView>(screen, grid, parent);
}

}  // namespace qev
