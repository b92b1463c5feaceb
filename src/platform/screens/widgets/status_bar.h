// The message line and the mode panel at the foot of the main window.
#pragma once

#include <QLabel>
#include <QStatusBar>

#include "platform/core/text.h"

namespace qev {

// The message line, which remembers what it last painted: what the person saw, whatever it says now.
class MessageLine final : public QLabel {
public:
    using QLabel::QLabel;

    const Text& painted() const { return painted_; }

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        painted_ = text();
    }

private:
    Text painted_;
};

class StatusBar final : public QStatusBar {
public:
    explicit StatusBar(QWidget* parent) : QStatusBar{parent}, message_{new MessageLine{this}}, mode_{new QLabel{this}} {
        message_->setObjectName("message");
        message_->setTextFormat(Qt::PlainText);
        message_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        message_->setIndent(6);
        mode_->setObjectName("mode");
        mode_->setAlignment(Qt::AlignCenter);
        mode_->setMinimumWidth(110);
        addWidget(message_, 1);
        addPermanentWidget(mode_);
        setSizeGripEnabled(false);
    }

    Text message() const { return message_->text(); }
    void show_message(const Text& message) { message_->setText(message); }
    void show_mode(const Text& mode) {
        mode_->setText(mode);
        mode_->setFrameStyle(mode.isEmpty() ? int{QFrame::NoFrame} : QFrame::StyledPanel | QFrame::Sunken);
    }

private:
    MessageLine* message_;
    QLabel* mode_;
};

}  // namespace qev
