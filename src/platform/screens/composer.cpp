#include "platform/screens/composer.h"

#include <cstdlib>
#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace qev {
namespace {

// The user's language, as the desktop's own input method reads it.
const char* language() {
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return "C";
}

// The key of a modifier reports itself among the modifiers as it is pressed.
bool is_command(const QKeyEvent& key) {
    return key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

}  // namespace

// Without a table, as where the language has none, every key passes as itself.
Composer::Composer() : context_{xkb_context_new(XKB_CONTEXT_NO_FLAGS)} {
    if (context_) table_ = xkb_compose_table_new_from_locale(context_, language(), XKB_COMPOSE_COMPILE_NO_FLAGS);
    if (table_) state_ = xkb_compose_state_new(table_, XKB_COMPOSE_STATE_NO_FLAGS);
}

Composer::~Composer() {
    xkb_compose_state_unref(state_);
    xkb_compose_table_unref(table_);
    xkb_context_unref(context_);
}

Composer::Outcome Composer::feed(const QKeyEvent& key) {
    if (!state_ || key.nativeVirtualKey() == 0) return Outcome::passes;
    // A modifier pressed alone, Control or Alt too, leaves the letter as it stands, as X's own compose does.
    if (xkb_compose_state_feed(state_, key.nativeVirtualKey()) == XKB_COMPOSE_FEED_IGNORED) return Outcome::passes;
    if (is_command(key)) {
        reset();
        return Outcome::passes;
    }
    switch (xkb_compose_state_get_status(state_)) {
    case XKB_COMPOSE_COMPOSING: return Outcome::held;
    case XKB_COMPOSE_COMPOSED: {
        char letters[64];
        xkb_compose_state_get_utf8(state_, letters, sizeof letters);
        letters_ = Text::fromUtf8(letters);
        reset();
        return Outcome::composed;
    }
    // A dead key followed by one that it does not compose with, such as Tab or Enter, goes, and that key acts.
    case XKB_COMPOSE_CANCELLED: reset(); return Outcome::passes;
    case XKB_COMPOSE_NOTHING: break;
    }
    return Outcome::passes;
}

bool Composer::is_composing() const {
    return state_ && xkb_compose_state_get_status(state_) == XKB_COMPOSE_COMPOSING;
}

void Composer::reset() {
    if (state_) xkb_compose_state_reset(state_);
}

// The letter has no key of the keyboard's own, and so passes by the composer as itself.
bool Composer::compose(QWidget& target, const QKeyEvent& key) {
    switch (feed(key)) {
    case Outcome::passes: return false;
    case Outcome::held: return true;
    case Outcome::composed: break;
    }
    const int code = letters_.size() == 1 ? static_cast<int>(letters_.front().toUpper().unicode()) : Qt::Key_unknown;
    QKeyEvent letter{QEvent::KeyPress, code, Qt::NoModifier, letters_};
    QApplication::sendEvent(&target, &letter);
    return true;
}

}  // namespace qev
