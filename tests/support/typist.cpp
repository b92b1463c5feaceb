#include "support/typist.h"

#include <private/qguiapplication_p.h>
#include <private/qxkbcommon_p.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <xkbcommon/xkbcommon-keysyms.h>
#include <xkbcommon/xkbcommon.h>

#include <QGuiApplication>
#include <QInputDevice>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QWindow>
#include <qpa/qplatforminputcontext.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qwindowsysteminterface.h>

#include "support/clerk.h"
#include "support/robot_desktop.h"

namespace qev {
namespace {

// The toolkit's input method, set up as on an X display, whose keyboard gives it the map's context.
QPlatformInputContext* input_method() {
    QPlatformInputContext* const method = QGuiApplicationPrivate::platformIntegration()->inputContext();
    static xkb_context* const keyboard = [method] {
        xkb_context* const context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        if (method) QXkbCommon::setXkbContext(method, context);
        return context;
    }();
    (void)keyboard;
    return method;
}

// The symbol of a key in the keyboard's map; the letters' are their own.
std::uint32_t symbol_of(QKeyCombination combination, const Text& text) {
    switch (combination.key()) {
    case Qt::Key_Tab: return XKB_KEY_Tab;
    case Qt::Key_Backtab: return XKB_KEY_ISO_Left_Tab;
    case Qt::Key_Return: return XKB_KEY_Return;
    case Qt::Key_Escape: return XKB_KEY_Escape;
    case Qt::Key_Dead_Acute: return XKB_KEY_dead_acute;
    case Qt::Key_Dead_Diaeresis: return XKB_KEY_dead_diaeresis;
    default: break;
    }
    if (combination.key() >= Qt::Key_F1 && combination.key() <= Qt::Key_F12)
        return XKB_KEY_F1 + static_cast<std::uint32_t>(combination.key() - Qt::Key_F1);
    if (text.size() == 1 && text.front().isPrint()) return xkb_utf32_to_keysym(text.front().unicode());
    if (combination.key() >= Qt::Key_A && combination.key() <= Qt::Key_Z)
        return xkb_utf32_to_keysym(QChar{combination.key()}.toLower().unicode());
    return XKB_KEY_NoSymbol;
}

// The dead key that a letter is typed with, and the letter without it.
std::optional<std::pair<Qt::Key, QChar>> accented(QChar character) {
    static const Text acute = "áéíóúÁÉÍÓÚ", plain = "aeiouAEIOU";
    if (const auto at = acute.indexOf(character); at >= 0) return std::pair{Qt::Key_Dead_Acute, plain[at]};
    if (character == u'ü' || character == u'Ü')
        return std::pair{Qt::Key_Dead_Diaeresis, character == u'ü' ? QChar{u'u'} : QChar{u'U'}};
    return std::nullopt;
}

}  // namespace

// The keyboard that the keys come from, and the input method that reads them, are made here, on the window's thread,
// before any key.
Typist::Typist(Clerk& clerk)
    : window_{clerk.main_window().windowHandle()},
      clock_{clerk.key_clock()},
      signal_{eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)},
      arrival_{std::make_unique<QSocketNotifier>(signal_, QSocketNotifier::Read)},
      thread_{[this] { work(); }} {
    QInputDevice::primaryKeyboard();
    input_method();
    // As a person types into the window that he sees active, which the input method serves.
    if (QGuiApplication::focusWindow() != window_) {
        window_->requestActivate();
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    QObject::connect(arrival_.get(), &QSocketNotifier::activated, [this] { take_in(); });
    clock_.on_catch_up([this] { signal(); });
}

Typist::~Typist() {
    {
        const std::lock_guard guard{mutex_};
        ending_ = true;
    }
    more_.notify_all();
    thread_.join();
    clock_.on_catch_up({});
    arrival_.reset();
    close(signal_);
}

// What a keyboard sends for a key, pressed and let go, stamped with the window system's time.
void Typist::press(QKeyCombination combination, std::uint32_t symbol, const Text& text) {
    bool held = false;
    {
        const std::lock_guard guard{mutex_};
        wire_.push_back({combination, symbol, text, clock_.now()});
        held = holding_back_;
    }
    if (!held) signal();
}

void Typist::signal() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(signal_, &one, sizeof one);
}

Typist& Typist::held_back() {
    return then([this] {
        const std::lock_guard guard{mutex_};
        holding_back_ = true;
    });
}

Typist& Typist::let_through() {
    return then([this] {
        {
            const std::lock_guard guard{mutex_};
            holding_back_ = false;
        }
        signal();
    });
}

// As the window system's plugin reads the keys from the display: each goes by the input method first, which may keep it
// or hand over a letter of its own, and the rest is queued for the window.
void Typist::take_in() {
    std::uint64_t count = 0;
    [[maybe_unused]] const auto read_back = read(signal_, &count, sizeof count);
    // Then, as the plugin does, what it has queued goes to the window before anything else runs.
    const auto handing_over = qScopeGuard([] { QWindowSystemInterface::flushWindowSystemEvents(); });
    for (;;) {
        Stroke stroke;
        {
            const std::lock_guard guard{mutex_};
            if (wire_.empty()) return;
            stroke = std::move(wire_.front());
            wire_.pop_front();
        }
        const Qt::Key code = stroke.combination.key();
        const Qt::KeyboardModifiers modifiers = stroke.combination.keyboardModifiers();
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key{type, code, modifiers, 0, stroke.symbol, 0, stroke.text};
            key.setTimestamp(stroke.time);
            if (QPlatformInputContext* const method = input_method(); method && method->filterEvent(&key)) continue;
            QWindowSystemInterface::handleExtendedKeyEvent(window_, stroke.time, type, code, modifiers, 0,
                                                           stroke.symbol, 0, stroke.text);
        }
    }
}

Typist& Typist::type(const Text& text) {
    return then([this, text] {
        for (const QChar character : text) {
            if (character == u'\t') {
                press(QKeyCombination{Qt::Key_Tab}, XKB_KEY_Tab, "\t");
            } else if (character == u'\n') {
                press(QKeyCombination{Qt::Key_Return}, XKB_KEY_Return, "\r");
            } else if (const auto dead = accented(character)) {
                press(QKeyCombination{dead->first}, symbol_of(QKeyCombination{dead->first}, {}), {});
                const QChar letter = dead->second;
                const QKeyCombination combination{letter.isUpper() ? Qt::ShiftModifier : Qt::NoModifier,
                                                  static_cast<Qt::Key>(letter.toUpper().unicode())};
                press(combination, symbol_of(combination, Text{letter}), Text{letter});
            } else {
                const QKeyCombination combination{character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier,
                                                  static_cast<Qt::Key>(character.toUpper().unicode())};
                press(combination, symbol_of(combination, Text{character}), Text{character});
            }
        }
    });
}

Typist& Typist::key(const Text& name) {
    if (name == "´") {
        return then([this] { press(QKeyCombination{Qt::Key_Dead_Acute}, XKB_KEY_dead_acute, {}); });
    }
    if (name == "Control") return then([this] { press(QKeyCombination{Qt::Key_Control}, XKB_KEY_Control_L, {}); });
    const QKeySequence sequence = QKeySequence::fromString(name == "Esc" ? "Escape" : name);
    return then([this, combination = sequence[0]] {
        Text text;
        if (combination.key() == Qt::Key_Return) text = "\r";
        if (combination.key() == Qt::Key_Tab) text = "\t";
        if (combination.key() == Qt::Key_Escape) text = "\x1b";
        press(combination, symbol_of(combination, text), text);
    });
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
    if (!is_done()) return false;
    {
        const std::lock_guard guard{mutex_};
        if (!wire_.empty()) return false;
    }
    return QWindowSystemInterface::windowSystemEventsQueued() == 0;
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
