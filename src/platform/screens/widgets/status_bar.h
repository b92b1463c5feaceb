// The message line and the mode panel at the foot of the main window.
#pragma once

#include <QLabel>
#include <QStatusBar>

#include "platform/core/text.h"

namespace qev {

class StatusBar final : public QStatusBar {
public:
    explicit StatusBar(QWidget* parent) : QStatusBar{parent}, message_{new QLabel{this}}, mode_{new QLabel{this}} {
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
    QLabel* message_;
    QLabel* mode_;
};

}  // namespace qev
