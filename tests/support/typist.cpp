#include "support/typist.h"

#include <QInputDevice>
#include <QKeySequence>
#include <QMainWindow>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include "support/clerk.h"
#include "support/robot_desktop.h"

namespace qev {
namespace {

// What a keyboard sends for a key, pressed and let go, stamped with the window system's time.
void send(QWindow* window, std::uint32_t time, QKeyCombination combination) {
    const Qt::Key code = combination.key();
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    Text text;
    if (code == Qt::Key_Return) text = "\r";
    if (code == Qt::Key_Tab) text = "\t";
    if (code == Qt::Key_Escape) text = "\x1b";
    using Interface = QWindowSystemInterface;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        Interface::handleKeyEvent<Interface::AsynchronousDelivery>(window, time, type, code, modifiers, text);
}

void send_character(QWindow* window, std::uint32_t time, QChar character) {
    if (character == u'\t') return send(window, time, QKeyCombination{Qt::Key_Tab});
    if (character == u'\n') return send(window, time, QKeyCombination{Qt::Key_Return});
    const auto code = static_cast<Qt::Key>(character.toUpper().unicode());
    const Qt::KeyboardModifiers modifiers = character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    using Interface = QWindowSystemInterface;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        Interface::handleKeyEvent<Interface::AsynchronousDelivery>(window, time, type, code, modifiers,
                                                                   Text{character});
}

}  // namespace

// The keyboard that the keys come from is made here, on the window's thread, before any key.
Typist::Typist(Clerk& clerk)
    : window_{clerk.main_window().windowHandle()}, clock_{clerk.key_clock()}, thread_{[this] { work(); }} {
    QInputDevice::primaryKeyboard();
}

Typist::~Typist() {
    {
        const std::lock_guard guard{mutex_};
        ending_ = true;
    }
    more_.notify_all();
    thread_.join();
}

Typist& Typist::type(const Text& text) {
    return then([this, text] {
        for (const QChar character : text) send_character(window_, clock_.now(), character);
    });
}

Typist& Typist::key(const Text& name) {
    const QKeySequence sequence = QKeySequence::fromString(name == "Esc" ? "Escape" : name);
    return then([this, combination = sequence[0]] { send(window_, clock_.now(), combination); });
}

Typist& Typist::after(std::chrono::milliseconds span) {
    return then([this, span] { clock_.advance(span); });
}

Typist& Typist::then(std::function<void()> step) {
    {
        const std::lock_guard guard{mutex_};
        steps_.push_back(std::move(step));
    }
    more_.notify_all();
    return *this;
}

bool Typist::is_done() {
    const std::lock_guard guard{mutex_};
    return steps_.empty() && !busy_;
}

bool Typist::is_taken_in() {
    return is_done() && QWindowSystemInterface::windowSystemEventsQueued() == 0;
}

void Typist::work() {
    std::unique_lock lock{mutex_};
    for (;;) {
        more_.wait(lock, [this] { return ending_ || !steps_.empty(); });
        if (steps_.empty()) return;
        const std::function<void()> step = std::move(steps_.front());
        steps_.pop_front();
        busy_ = true;
        lock.unlock();
        step();
        lock.lock();
        busy_ = false;
    }
}

}  // namespace qev
