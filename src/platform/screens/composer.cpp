#include "platform/screens/composer.h"

#include <cstdlib>
#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace qev {
namespace {

// The same language and country in UTF-8: "es_UY.ISO-8859-1" and "es_UY@euro" are "es_UY.UTF-8".
Text in_utf8(const Text& language) {
    return language.section(u'@', 0, 0).section(u'.', 0, 0) + ".UTF-8";
}

// The key of a modifier reports itself among the modifiers as it is pressed.
bool is_command(const QKeyEvent& key) {
    return key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

}  // namespace

Language users_language() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return {value, variable};
    }
    return {"C", {}};
}

// Without a table every key passes as itself.
Composer::Composer(const Language& language) : language_{language}, context_{xkb_context_new(XKB_CONTEXT_NO_FLAGS)} {
    if (!context_) return;
    // The library's words on each table that it refuses say nothing to the user; the note says what is taken.
    xkb_context_set_log_level(context_, XKB_LOG_LEVEL_CRITICAL);
    for (const Text& candidate : {language.name, in_utf8(language.name), Text{"C"}}) {
        table_ =
            xkb_compose_table_new_from_locale(context_, candidate.toUtf8().constData(), XKB_COMPOSE_COMPILE_NO_FLAGS);
        if (!table_) continue;
        table_language_ = candidate;
        state_ = xkb_compose_state_new(table_, XKB_COMPOSE_STATE_NO_FLAGS);
        return;
    }
}

Text Composer::note() const {
    if (table_language_ == language_.name) return {};
    const Text named = language_.named_by.isEmpty() ? language_.name : language_.name + " (" + language_.named_by + ")";
    if (table_language_.isEmpty())
        return "No se encuentra la tabla de letras compuestas del idioma " + named +
               " ni la de C (paquete libx11-data): las teclas de tilde y diéresis no componen letras.";
    return "El idioma " + named +
           " no tiene una tabla de letras compuestas que QEV pueda leer: las letras con tilde y " +
           "diéresis se componen por la de " + table_language_ + ".";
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
