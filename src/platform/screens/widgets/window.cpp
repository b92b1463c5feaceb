/*
 * Gives each window inside the workspace its title bar, close box, dragging, placing and sizing,
 * in the coordinates of the parent widget. The constructor builds the title, and set_body() puts
 * the content under it. place() then sets the first position, and fit_content() adjusts the size
 * when the content changes. The three mouse handlers share grip_, which is set only while the
 * title is being dragged; a window that fills the workspace is never dragged.
 */
#include "platform/screens/widgets/window.h"

#include <algorithm>

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>

#include "platform/screens/desktop.h"

namespace qev {

QLabel* plain_label(const Text& text, QWidget* parent) {
    auto* label = new QLabel{parent};
    // Text such as "<b>" is shown as written; by default QLabel would take it for markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

Window::Window(Desktop& desktop, const Text& caption, Kind window_kind)
    : QFrame{&desktop.workspace()}, kind{window_kind}, desktop_{desktop}, title_{new QFrame{this}} {
    setObjectName("window");
    setWindowTitle(caption);
    title_->setObjectName("title");

    auto* close_box = new QToolButton{title_};
    close_box->setText("×");
    close_box->setAccessibleName("×");
    close_box->setFocusPolicy(Qt::NoFocus);
    // The call is virtual and made at the click, so the derived class decides what closing means.
    connect(close_box, &QToolButton::clicked, this, [this] { request_close(); });

    auto* title_row = new QHBoxLayout{title_};
    title_row->setContentsMargins(10, 1, 1, 1);
    title_row->addWidget(plain_label(caption), 1);
    title_row->addWidget(close_box);

    auto* column = new QVBoxLayout{this};
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(title_);
}

Window::~Window() {
    // The derived part is already destroyed here, so remove() must not count on its overrides.
    desktop_.remove(*this);
}

void Window::set_body(QWidget& body) {
    static_cast<QVBoxLayout*>(layout())->addWidget(&body, 1);
}

void Window::show_active(bool active) {
    title_->setProperty("active", active);
    // Qt does not apply style rules again when a property changes, so the title is unpolished and
    // polished to pick up "active".
    style()->unpolish(title_);
    style()->polish(title_);
    title_->update();
}

QSize Window::wanted_size() const {
    const QSize room = parentWidget()->size();
    QSize size = sizeHint().boundedTo(room);
    // Wrapped text grows taller when the width is cut. A hint of 900 by 300 in a room of 800 by
    // 600 becomes 800 wide, and if the text then needs 340, the height is 340.
    if (hasHeightForWidth())
        size.setHeight(std::min(std::max(size.height(), heightForWidth(size.width())), room.height()));
    return size;
}

void Window::place() {
    const QRect room = parentWidget()->rect();
    if (fills_workspace) return setGeometry(room);
    // Fonts and margins from the style must be in force before the size is asked for.
    ensurePolished();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, wanted_size(), room));
    // A box keeps clear of what it speaks about, as far as there is room.
    if (kind == Kind::box && opener && !opener->fills_workspace && opener->height() > 0) {
        // Lowers the box to 30 pixels above the opener's bottom edge, but never above its centred
        // place. With a room 700 high, a box of 200 and the opener's bottom at 460, it moves from
        // 250 to min(430, 492) = 430.
        move(x(), std::max(y(), std::min(opener->geometry().bottom() - 30, room.height() - height() - 8)));
    }
}

void Window::fit_content() {
    if (fills_workspace || !isVisible()) return;
    // The layouts take in what was just shown or hidden, the innermost first, before they are asked for their size.
    const QList<QWidget*> inside = findChildren<QWidget*>();
    for (auto widget = inside.rbegin(); widget != inside.rend(); ++widget) {
        if (QLayout* lines = (*widget)->layout()) lines->activate();
    }
    layout()->activate();
    const QSize size = wanted_size();
    if (size == this->size()) return;
    // It changes where it stands, and moves only as far as the workspace needs.
    const QRect room = parentWidget()->rect();
    QRect frame{pos(), size};
    // The 1 is added because QRect::right() is left + width - 1. In a room 1000 wide, a window at
    // 700 that grows to 400 moves to 600.
    frame.moveLeft(std::max(0, std::min(frame.left(), room.right() + 1 - frame.width())));
    frame.moveTop(std::max(0, std::min(frame.top(), room.bottom() + 1 - frame.height())));
    setGeometry(frame);
}

void Window::mousePressEvent(QMouseEvent* event) {
    // The point is kept relative to the window, so that it stays under the pointer while dragging.
    if (!fills_workspace && title_->geometry().contains(event->pos())) grip_ = event->pos();
}

void Window::mouseMoveEvent(QMouseEvent* event) {
    if (!grip_) return;
    // Some of the title bar stays within reach.
    const QPoint wanted = pos() + event->pos() - *grip_;
    const QSize room = parentWidget()->size();
    // Leaves 80 pixels in view at either side: a window 300 wide can go as far left as -220. The
    // top never goes above 0, which keeps the title within reach.
    move(std::clamp(wanted.x(), 80 - width(), std::max(0, room.width() - 80)),
         std::clamp(wanted.y(), 0, std::max(0, room.height() - title_->height())));
}

void Window::mouseReleaseEvent(QMouseEvent*) {
    grip_.reset();
}

// Tab never leaves a window.
bool Window::focusNextPrevChild(bool next) {
    QWidget* const from = focusWidget() ? focusWidget() : this;
    const auto step = [next](QWidget* widget) {
        return next ? widget->nextInFocusChain() : widget->previousInFocusChain();
    };
    // The focus chain is a ring through the whole top-level window, so widgets outside this one
    // are passed over, and the walk ends when it comes back to its start.
    for (QWidget* widget = step(from); widget != from; widget = step(widget)) {
        if (isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() &&
            widget->isEnabled() && !widget->focusProxy()) {
            widget->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    // True even when no other widget can take the focus, so that Qt does not look for one
    // elsewhere.
    return true;
}

}  // namespace qev
