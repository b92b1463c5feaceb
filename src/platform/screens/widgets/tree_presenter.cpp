// A tree, or a list with icons.
#include <algorithm>

#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidget>

#include "platform/screens/icons.h"
#include "platform/screens/widgets/presenter.h"

namespace qev {
namespace {

// Keeps items_[n] as the item of tree_.nodes[n], whatever order sorting gives the rows on the
// screen. What the user does travels from Qt's signals and events into tree_ and the screen's
// events; refresh() goes the other way, with the signals blocked.
class TreeView final : public QTreeWidget, public Presenter {
public:
    TreeView(Screen& screen, Tree& tree, QWidget& parent) : QTreeWidget{&parent}, screen_{screen}, tree_{tree} {
        // Qt does not focus the tree on a click; mousePressEvent() asks the screen to go to it
        // instead.
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(tree.look.label);
        setHeaderLabel(tree.look.label);
        setHeaderHidden(tree.look.label.isEmpty());
        setRootIsDecorated(false);
        setIconSize({24, 24});
        header()->setSectionsClickable(true);

        connect(header(), &QHeaderView::sectionClicked, this, [this] {
            // Flipped before use: descending_ starts as true, so the first click on the header
            // sorts ascending.
            descending_ = !descending_;
            sortItems(0, descending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
        });
        connect(this, &QTreeWidget::currentItemChanged, this, [this] { report_selection(); });
        connect(this, &QTreeWidget::itemCollapsed, this,
                [this](const QTreeWidgetItem* item) { tree_.nodes[node_of(item)].open = false; });
        connect(this, &QTreeWidget::itemExpanded, this, [this](const QTreeWidgetItem* item) {
            const int node = node_of(item);
            // Set before the handler runs, so that a refresh() during the event does not close the
            // branch again.
            tree_.nodes[node].open = true;
            if (tree_.on_open) screen_.event([&] { tree_.on_open(node); });
        });
    }

    QWidget& widget() override { return *this; }
    QWidget* widget_for(const Control& control) override { return &control == &tree_ ? this : nullptr; }
    QSize sizeHint() const override { return {360, 420}; }

    void refresh() override {
        // Without this, the changes made below would come back through the signals as if the user
        // had made them.
        const QSignalBlocker quiet{this};
        // A new generation means that the nodes were replaced, so all items are rebuilt. Otherwise
        // only the added nodes get items: with 5 items and 7 nodes, nodes 5 and 6 are added.
        if (std::exchange(generation_, tree_.generation) != tree_.generation) {
            clear();
            // clear() has deleted the items, so these pointers must go with them.
            items_.clear();
        }
        while (items_.size() < tree_.nodes.size()) add_item(tree_.nodes[items_.size()]);
        for (std::size_t node = 0; node < items_.size(); ++node) items_[node]->setExpanded(tree_.nodes[node].open);
        QTreeWidgetItem* const selected = tree_.selected == Tree::none ? nullptr : items_[tree_.selected];
        // An item can be current without being selected, so both are checked; when nothing has
        // changed, the call is spared.
        if (selected != currentItem() || (selected && !selected->isSelected())) setCurrentItem(selected);

        QPalette colours = palette();
        // Follows the screen's focus, not Qt's, so the strong selection bar marks the tree the
        // screen regards as current.
        const bool focused = screen_.focus() == &tree_;
        colours.setColor(QPalette::Highlight, QColor{focused ? "#2f6fb2" : "#d3e1f1"});
        colours.setColor(QPalette::HighlightedText, QColor{focused ? "white" : "#16202a"});
        if (colours != palette()) setPalette(colours);
    }

    bool handle_key(QKeyEvent& key) override {
        // run() answers whether there is a handler, so without one the key is reported unused.
        if (key.key() == Qt::Key_Menu) return run(tree_.on_right_click);
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return run(tree_.on_activate);
        // With nothing to open or close, the arrows cross to the tree beside this one.
        const QTreeWidgetItem* const item = currentItem();
        // On an item with children, Right is left to the tree widget, which opens the branch or
        // steps into it.
        if (key.key() == Qt::Key_Right && !(item && item->childCount())) return cross(1);
        // Left crosses only from a closed item at the top level, or with no current item.
        // Otherwise the tree widget closes the branch or goes up to the parent.
        if (key.key() == Qt::Key_Left && !(item && (item->parent() || item->isExpanded()))) return cross(-1);
        return false;
    }

protected:
    // Qt would select the first item behind the screen's back.
    void focusInEvent(QFocusEvent*) override { viewport()->update(); }

    void mousePressEvent(QMouseEvent* event) override {
        // The screen goes to the tree first, so that the selection is reported with the focus
        // already here.
        screen_.event([this] { screen_.go_to(tree_); });
        const QTreeWidgetItem* const before = currentItem();
        QTreeWidget::mousePressEvent(event);
        const QTreeWidgetItem* const pressed = itemAt(event->pos());
        // Qt signals only a change of current item, so a press on the item that was already
        // current is reported by hand.
        if (pressed && pressed == before) report_selection();
        // Comes after the selection, so the handler finds the pressed row in tree_.selected.
        if (pressed && event->button() == Qt::RightButton) run(tree_.on_right_click);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        // Qt's own response to a double click, such as opening the branch, is used only when the
        // tree has no handler or the click missed the items.
        if (!itemAt(event->pos()) || !run(tree_.on_activate)) QTreeWidget::mouseDoubleClickEvent(event);
    }

private:
    int node_of(const QTreeWidgetItem* item) const {
        return item ? static_cast<int>(std::ranges::find(items_, item) - items_.begin()) : Tree::none;
    }

    void add_item(const Tree::Node& node) {
        // A parent must come before its children in tree_.nodes: a node whose parent is 2 needs
        // items_[2] to be there already. The parent item owns the new one.
        auto* item = new QTreeWidgetItem{node.parent == Tree::none ? invisibleRootItem() : items_[node.parent]};
        item->setText(0, node.caption);
        // The theme draws its small sizes as outlines, which get lost on the selection bar.
        if (!node.icon.isEmpty()) item->setIcon(0, icon_for(node.icon).pixmap(48));
        item->setSizeHint(0, {0, 28});
        items_.push_back(item);
    }

    void report_selection() {
        screen_.event([this] {
            // Read inside the event and stored before on_select, which takes no argument and finds
            // the choice in tree_.selected.
            tree_.selected = node_of(currentItem());
            if (tree_.selected != Tree::none && tree_.on_select) tree_.on_select();
        });
    }

    bool cross(int step) {
        const auto& controls = screen_.controls();
        // Looks at the direct neighbour in the order of the screen's controls: from position 3, a
        // step of 1 tries position 4.
        const auto at = std::ranges::find(controls, &tree_, &std::unique_ptr<Control>::get) - controls.begin() + step;
        auto* const beside = at >= 0 && at < std::ssize(controls) ? dynamic_cast<Tree*>(controls[at].get()) : nullptr;
        if (beside) screen_.event([&] { screen_.go_to(*beside); });
        // The arrow is used up even when the neighbour is no tree or the list ends there.
        return true;
    }

    bool run(const Handler& handler) {
        if (handler) screen_.event(handler);
        return handler != nullptr;
    }

    Screen& screen_;
    Tree& tree_;
    std::vector<QTreeWidgetItem*> items_;
    int generation_ = 0;
    bool descending_ = true;
};

}  // namespace

std::unique_ptr<Presenter> present_tree(Screen& screen, Tree& tree, QWidget& parent) {
    return std::make_unique<TreeView>(screen, tree, parent);
}

}  // namespace qev
