/*
 * Shows a message with an icon and a row of buttons, and records the one answer chosen. A click, a
 * key and a request to close all end by setting answer_, which is what makes is_done() true;
 * nothing here closes the window itself. The widgets in buttons_ stand in the same order as
 * box_.buttons, so the index selected_ serves both.
 */
#include "platform/screens/widgets/message_window.h"

#include <algorithm>

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "platform/screens/icons.h"

namespace qev {
namespace {

// The letter after '&' is the one Qt underlines, and handle_key() reads it from here as the key
// for that answer.
Text caption_of(Answer answer) {
    switch (answer) {
    case Answer::yes: return "&Sí";
    case Answer::no: return "&No";
    case Answer::cancel: return "&Cancelar";
    case Answer::retry: return "&Reintentar";
    case Answer::abort: return "A&bortar";
    case Answer::ok: break;
    }
    return "&Aceptar";
}

QIcon icon_of(MessageBox::Icon icon) {
    switch (icon) {
    case MessageBox::Icon::question: return icon_for("question");
    case MessageBox::Icon::exclamation: return icon_for("exclamation");
    case MessageBox::Icon::stop: return icon_for("stop");
    case MessageBox::Icon::information: break;
    }
    return icon_for("information");
}

}  // namespace

MessageWindow::MessageWindow(Desktop& desktop, MessageBox box)
    : Window{desktop, box.title.isEmpty() ? "QEV" : box.title, Kind::box}, box_{std::move(box)} {
    auto* body = new QWidget{this};
    auto* picture = new QLabel{body};
    picture->setPixmap(icon_of(box_.icon).pixmap(40));
    QLabel* text = plain_label(box_.text, body);
    text->setWordWrap(true);
    // The text's width on unbroken lines plus 12, held between 220 and 520 pixels: a line of 600
    // gets 520 and wraps, one of 100 gets 220.
    text->setFixedWidth(std::clamp(text->fontMetrics().size(0, box_.text).width() + 12, 220, 520));

    auto* row = new QHBoxLayout;
    row->addStretch();
    for (const Answer answer : box_.buttons) {
        auto* button = new QPushButton{caption_of(answer), body};
        button->setAccessibleName(caption_of(answer).remove('&'));
        button->setMinimumWidth(90);
        connect(button, &QPushButton::clicked, this, [this, answer] { answer_ = answer; });
        // Taken before the push, so the size is this button's own index. If no button is the
        // default, the first stays selected.
        if (answer == box_.default_answer) selected_ = buttons_.size();
        buttons_.push_back(button);
        row->addWidget(button);
    }

    auto* grid = new QGridLayout{body};
    grid->setContentsMargins(18, 16, 18, 14);
    grid->setSpacing(14);
    grid->addWidget(picture, 0, 0, Qt::AlignTop);
    grid->addWidget(text, 0, 1);
    grid->addLayout(row, 1, 0, 1, 2);
    set_body(*body);
}

void MessageWindow::select(std::size_t button) {
    // Wraps round at the end: with three buttons, 3 becomes 0. The box must have at least one
    // button, as the count is the divisor.
    selected_ = button % buttons_.size();
    for (QPushButton* other : buttons_) other->setDefault(other == buttons_[selected_]);
    buttons_[selected_]->setFocus(Qt::TabFocusReason);
}

void MessageWindow::activated() {
    Window::activated();
    select(selected_);
}

// The way out is the last button: No, Cancelar, Abortar, or the only one.
void MessageWindow::request_close() {
    answer_ = box_.buttons.back();
}

bool MessageWindow::handle_key(QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Escape: request_close(); break;
    case Qt::Key_Enter:
    case Qt::Key_Return:
    case Qt::Key_Space: answer_ = box_.buttons[selected_]; break;
    case Qt::Key_Tab:
    case Qt::Key_Right: select(selected_ + 1); break;
    case Qt::Key_Backtab:
    // One less than a full turn steps back without the unsigned index passing below zero: from 0
    // of three buttons, 0 + 2 selects the last.
    case Qt::Key_Left: select(selected_ + buttons_.size() - 1); break;
    default:
        // A lone Aceptar answers to no letter, or a clerk typing on would dismiss an error unseen.
        if (buttons_.size() == 1) break;
        for (const Answer answer : box_.buttons) {
            // The text after the mark starts with the letter: "A&bortar" gives "bortar", so B
            // answers. Qt's codes for letter keys are those of the capitals.
            if (caption_of(answer).section('&', 1).front().toUpper().unicode() == key.key()) answer_ = answer;
        }
    }
    return true;
}

}  // namespace qev
