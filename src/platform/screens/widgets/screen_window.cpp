/*
 * Draws a Screen in a window and turns clicks, menu entries and keys into events on it. The Screen
 * holds the state: refresh() copies it to the header band, form, buttons and footer, and
 * show_focus() moves the keyboard to the control the Screen names. A key is offered first to the
 * actions, then to the presenter of the focused control, and last to the keys that move between
 * controls. The menu bar belongs to the main window and is filled when this window is activated.
 */
#include "platform/screens/widgets/screen_window.h"

#include <algorithm>

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "platform/screens/desktop.h"
#include "platform/screens/icons.h"
#include "platform/screens/widgets/form_layout.h"
#include "platform/screens/widgets/header_band.h"

namespace qev {
namespace {

// Alt+A opens "Acciones", and so on.
Text with_hot_key(Text pad) {
    // "Ayuda" becomes "A&yuda" and opens with Alt+Y, since Alt+A is taken by "Acciones".
    return pad.insert(pad == "Ayuda" ? 1 : 0, '&');
}

}  // namespace

ScreenWindow::ScreenWindow(Desktop& desktop, Screen& screen, bool modal)
    : Window{desktop, screen.options().caption, modal ? Kind::modal : Kind::modeless}, screen_{screen} {
    auto* body = new QWidget{this};
    form_ = new FormLayout{screen, *body};

    auto* centre = new QVBoxLayout;
    centre->setSpacing(10);
    centre->addLayout(make_bar(Bar::top));
    centre->addWidget(form_, 1);
    centre->addLayout(make_bar(Bar::bottom));
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(14, 12, 12, 2);
    middle->setSpacing(14);
    middle->addLayout(centre, 1);
    middle->addLayout(make_bar(Bar::side));

    auto* column = new QVBoxLayout{body};
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    band_ = make_header_band(screen, *body);
    if (band_) column->addWidget(band_);
    column->addLayout(middle, 1);
    column->addLayout(make_footer());
    set_body(*body);
    // Must come last: it uses form_, the buttons collected by make_bar() and the id_ label created
    // by make_footer().
    refresh();
}

QBoxLayout* ScreenWindow::make_bar(Bar bar) {
    auto* row = new QBoxLayout{bar == Bar::side ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight};
    row->setSpacing(3);
    for (Action* action : screen_.buttons(bar)) {
        auto* button = new QToolButton{this};
        button->setAccessibleName(action->look.label);
        button->setFocusPolicy(Qt::NoFocus);
        button->setText(action->command.face);
        if (*action->command.picture) button->setIcon(icon_for(action->command.picture));
        button->setIconSize(bar == Bar::top ? QSize{16, 16} : QSize{22, 22});
        const QSize size = bar == Bar::top ? QSize{34, 26} : QSize{44, 32};
        button->setFixedSize(size);
        // A face of a word, such as "Imagen", is as wide as the word.
        if (!*action->command.picture) button->setFixedWidth(std::max(size.width(), button->sizeHint().width()));
        connect(button, &QToolButton::clicked, this, [this, action] { perform(*action); });
        buttons_[action] = button;
        row->addWidget(button);
    }
    // An empty bar gets no stretch, so it claims no room from the layout around it.
    if (row->count() > 0) row->addStretch();
    return row;
}

QBoxLayout* ScreenWindow::make_footer() {
    const bool shows_folder = screen_.options().header == Header::login;
    // Of a long path the last 40 characters are kept, as its end tells more than its start. Other
    // headers leave the label empty, but it still pushes the id to the right.
    QLabel* folder = plain_label(shows_folder ? screen_.workstation().settings.folder().right(40) : Text{}, this);
    folder->setToolTip("Directorio de la Aplicación");
    id_ = plain_label({}, this);
    id_->setAccessibleName("panel id");
    auto* row = new QHBoxLayout;
    row->setContentsMargins(14, 2, 12, 4);
    for (QLabel* label : {folder, id_}) {
        label->setObjectName("footer");
        row->addWidget(label, label == folder ? 1 : 0);
    }
    return row;
}

void ScreenWindow::fill_menu_bar() {
    QMenuBar& bar = *desktop_.main_window().menuBar();
    if (!screen_.has_menu()) return;

    std::vector<Text> pads{"Acciones", "Ver", "Ayuda"};
    for (const auto& action : screen_.actions()) {
        const Text pad = action->command.menu;
        // A new pad goes in before the last one, so "Ayuda" stays at the end, and a name already
        // listed is not added twice.
        if (!pad.isEmpty() && !std::ranges::count(pads, pad)) pads.insert(pads.end() - 1, pad);
    }
    for (const Text& pad : pads) {
        QMenu* menu = nullptr;
        for (Action* action : screen_.entries(pad)) {
            // The menu is created with its first entry, so a pad without entries does not appear
            // in the bar.
            if (!menu) {
                menu = bar.addMenu(with_hot_key(pad));
                menu->installEventFilter(this);
            }
            const Command& command = action->command;
            const Text key = QKeySequence{command.key}.toString(QKeySequence::NativeText);
            // The tab puts the key in the shortcut column as mere text. The QAction has no
            // shortcut of its own; the key press is dealt with by handle_action_key().
            QAction* entry = menu->addAction(Text{command.entry ? command.entry : command.name} + '\t' + key);
            // Queued: the menu is rebuilt, and this entry deleted, as soon as another screen opens.
            connect(
                entry, &QAction::triggered, this, [this, action] { perform(*action); }, Qt::QueuedConnection);
        }
    }
}

// Left to itself, a menu closed by Esc keeps the keyboard in the menu bar, where the next arrow opens it again.
bool ScreenWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* const menu = qobject_cast<QMenu*>(watched);
    if (!menu || event->type() != QEvent::KeyPress) return Window::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Only a plain Esc is taken over; with false, the menu handles any other key in its usual way.
    if (key.key() != Qt::Key_Escape || key.modifiers() != Qt::NoModifier) return false;
    menu->hide();
    show_focus();
    return true;
}

void ScreenWindow::activated() {
    Window::activated();
    fill_menu_bar();
    screen_.activated();
    // Comes after screen_.activated(), so that whatever that call changes is drawn.
    refresh();
}

void ScreenWindow::refresh() {
    // Once the screen is closed and idle, the window hides and its controls are left alone.
    if (is_done()) return hide();
    if (band_) refresh_header_band(screen_, *band_);
    form_->refresh();
    for (const auto& [action, button] : buttons_) {
        button->setVisible(action->has_button());
        button->setEnabled(action->enabled);
        button->setToolTip(action->look.tooltip);
    }
    id_->setText(screen_.shows_id() ? screen_.options().id : "");
    // Needs the visibility and texts set above, because it measures the layouts as they now are.
    fit_content();
    // A window behind the active one may be refreshed too, but it must not overwrite the mode
    // panel or pull the keyboard to itself.
    if (desktop_.active() != this) return;
    desktop_.show_mode(screen_.mode_text());
    show_focus();
}

// Narrower than refresh(): it recomputes and redraws the values in the form, and leaves buttons,
// size and focus as they are.
void ScreenWindow::show_values() {
    if (is_done()) return;
    try {
        screen_.recompute_values();
    } catch (const std::exception&) {
        // They stay as they were, as after an event whose look-up failed.
    }
    form_->refresh();
}

void ScreenWindow::show_focus() {
    // The window itself is the fallback, when the screen has no focus, the control has no widget
    // here, or its widget is disabled.
    QWidget* target = this;
    if (const Control* control = screen_.focus()) {
        if (Presenter* presenter = form_->presenter_of(*control)) target = presenter->widget_for(*control);
        // The cast gives null for a control that is not an Action, and null is never a key of
        // buttons_, so the search then finds nothing.
        if (const auto found = buttons_.find(dynamic_cast<const Action*>(control)); found != buttons_.end()) {
            target = found->second;
        }
    }
    if (!target->isEnabled()) target = this;
    if (desktop_.main_window().focusWidget() == target) return;
    // The focus frame of a button is drawn only after the keyboard has moved the focus.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    target->setFocus(Qt::OtherFocusReason);
}

void ScreenWindow::set_working(bool working) {
    // Remembers how the desktop stood before. If it was already working, the later
    // set_working(false) leaves it working instead of ending a state that began elsewhere.
    if (working) was_working_ = desktop_.is_working();
    desktop_.set_working(working || was_working_);
}

bool ScreenWindow::is_attended() const {
    return desktop_.active() == this && desktop_.is_listening();
}

void ScreenWindow::wait_until_closed() {
    desktop_.wait_for(*this);
}

void ScreenWindow::request_close() {
    // Only passes the wish to the screen. The window counts as done when is_done() finds the
    // screen closed and idle.
    screen_.event([this] { screen_.close_box(); });
}

void ScreenWindow::perform(Action& action) {
    // Tested at the moment of the call, which matters for menu entries: they arrive queued, and by
    // then another window may be active.
    if (is_attended()) screen_.event([&] { screen_.perform(action); });
}

bool ScreenWindow::handle_key(QKeyEvent& key) {
    if (handle_action_key(key)) return true;
    Control* const focus = screen_.focus();
    Presenter* const presenter = focus ? form_->presenter_of(*focus) : nullptr;
    if ((presenter && presenter->handle_key(key)) || handle_moving_key(key)) return true;
    // Alt with a letter that opens no menu would be typed into the field.
    return key.modifiers() == Qt::AltModifier && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z;
}

bool ScreenWindow::handle_action_key(const QKeyEvent& key) {
    // Enter on the keypad counts as Return, and the keypad flag is dropped below, so an action's
    // key works from either part of the keyboard.
    const auto code = static_cast<Qt::Key>(key.key() == Qt::Key_Enter ? Qt::Key_Return : key.key());
    const QKeySequence pressed{QKeyCombination{key.modifiers() & ~Qt::KeypadModifier, code}};
    bool used = false;
    // In the order declared: a few screens put two actions on one key.
    for (const auto& action : screen_.actions()) {
        if (!*action->command.key || QKeySequence{action->command.key} != pressed) continue;
        perform(*action);
        // Counts as used even when perform() ignored it, so the key does not go on to the field.
        used = true;
    }
    // F1 asks for the field's help only if no action has claimed it. Modifiers are not looked at
    // here, so an unclaimed Shift+F1 does the same.
    if (used || code != Qt::Key_F1) return used;
    screen_.event([this] { screen_.show_field_help(); });
    return true;
}

bool ScreenWindow::handle_moving_key(const QKeyEvent& key) {
    // Always answers true, so that "condition && intend(...)" below both acts and reports the key
    // as used, or does neither.
    const auto intend = [this](const Handler& intention) {
        screen_.event(intention);
        return true;
    };
    const Handler forward = [this] { screen_.next(); };
    const Handler back = [this] { screen_.previous(); };
    auto* const button = dynamic_cast<Action*>(screen_.focus());
    const auto* const field = dynamic_cast<Field*>(screen_.focus());
    const auto is_a = [field](Field::Editor editor) { return field && field->form().editor == editor; };
    // Up and Down move on from buttons and from most fields. In a choices or memo field, and in
    // controls that are neither button nor field, they are reported unused.
    const bool arrows_move = button || (field && !is_a(Field::Editor::choices) && !is_a(Field::Editor::memo));

    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        const bool backwards = key.key() == Qt::Key_Backtab || key.modifiers() & Qt::ShiftModifier;
        if (!(key.modifiers() & Qt::ControlModifier)) return intend(backwards ? back : forward);
        const auto pages = static_cast<int>(screen_.pages().size());
        // Without pages, or when the first has no name, Ctrl+Tab is swallowed and does nothing.
        if (pages == 0 || screen_.pages().front().isEmpty()) return true;
        // Turns in a ring: with three pages, back from page 0 is (0 + 2) % 3 = 2, and forward from
        // page 2 is 3 % 3 = 0.
        return intend([&] { screen_.turn_page((screen_.shown_page() + (backwards ? pages - 1 : 1)) % pages); });
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // In a memo, Enter is not a moving key and is reported unused.
        if (is_a(Field::Editor::memo)) return false;
        [[fallthrough]];
    case Qt::Key_Space:
        if (button) return intend([&] { screen_.perform(*button); });
        // Away from a button, Space is reported unused, while Enter moves on to the next control.
        return key.key() != Qt::Key_Space && intend(forward);
    case Qt::Key_Up: return arrows_move && intend(back);
    case Qt::Key_Down:
        // Unlike Tab and Enter, the arrow never confirms.
        return arrows_move && intend([&] { screen_.step_down(); });
    default: return false;
    }
}

}  // namespace qev
