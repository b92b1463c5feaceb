#include "platform/screens/composer.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon.h>

#include <QApplication>
#include <QFile>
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

// The user's own file of compositions, which the keyboard's library reads in place of the language's table, where it
// finds one: the first of XCOMPOSEFILE, XDG_CONFIG_HOME's XCompose (~/.config/XCompose) and ~/.XCompose that is there.
// Blank where there is none.
Text users_compose_file() {
    const Text home = qEnvironmentVariable("HOME");
    const Text configuration = qEnvironmentVariable("XDG_CONFIG_HOME", home + "/.config");
    for (const Text& file : {qEnvironmentVariable("XCOMPOSEFILE"), configuration + "/XCompose", home + "/.XCompose"}) {
        if (!file.isEmpty() && QFile::exists(file)) return file;
    }
    return {};
}

// What the keyboard's library says of the tables that it reads: how many errors, and the first since it was cleared.
struct LibraryWords {
    int errors = 0;
    Text first;
};

void hear(xkb_context* context, xkb_log_level level, const char* format, va_list arguments) {
    auto* const words = static_cast<LibraryWords*>(xkb_context_get_user_data(context));
    if (!words || level > XKB_LOG_LEVEL_ERROR) return;
    char said[512];
    std::vsnprintf(said, sizeof said, format, arguments);
    ++words->errors;
    if (words->first.isEmpty()) words->first = Text::fromUtf8(said).trimmed();
}

// The language's own table, without the user's file: read whole, or none.
xkb_compose_table* table_alone(xkb_context* context, const Text& language, LibraryWords& words) {
    static constexpr char locales_table[] = "include \"%L\"\n";
    const int errors_before = words.errors;
    xkb_compose_table* const table = xkb_compose_table_new_from_buffer(
        context, locales_table, std::strlen(locales_table), language.toUtf8().constData(), XKB_COMPOSE_FORMAT_TEXT_V1,
        XKB_COMPOSE_COMPILE_NO_FLAGS);
    // A language that the X locale files do not know gives a table of nothing, and an error.
    if (table && words.errors == errors_before) return table;
    xkb_compose_table_unref(table);
    return nullptr;
}

}  // namespace

Language users_language() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return {value, variable};
    }
    return {"C", {}};
}

// Without a table every key passes as itself. A user's file that the library cannot read, such as one that includes
// a file that is not there, fails every language's table: each is then read without it.
Composer::Composer(const Language& language) : language_{language}, context_{xkb_context_new(XKB_CONTEXT_NO_FLAGS)} {
    if (!context_) return;
    // The library's words on each table that it refuses say nothing to the user: they are heard, not written, and the
    // note says what is taken, with the first of them on a user's file left out.
    LibraryWords words;
    xkb_context_set_log_level(context_, XKB_LOG_LEVEL_ERROR);
    xkb_context_set_log_fn(context_, hear);
    xkb_context_set_user_data(context_, &words);
    const Text users_file = users_compose_file();
    for (const Text& candidate : {language.name, in_utf8(language.name), Text{"C"}}) {
        words.first.clear();
        table_ =
            xkb_compose_table_new_from_locale(context_, candidate.toUtf8().constData(), XKB_COMPOSE_COMPILE_NO_FLAGS);
        const Text why = words.first;
        if (!table_ && !users_file.isEmpty() && (table_ = table_alone(context_, candidate, words))) {
            refused_file_ = users_file;
            refusal_ = why;
        }
        if (!table_) continue;
        table_language_ = candidate;
        state_ = xkb_compose_state_new(table_, XKB_COMPOSE_STATE_NO_FLAGS);
        break;
    }
    xkb_context_set_user_data(context_, nullptr);
}

Text Composer::note() const {
    const Text named = language_.named_by.isEmpty() ? language_.name : language_.name + " (" + language_.named_by + ")";
    if (table_language_.isEmpty())
        return "QEV no puede leer la tabla de letras compuestas del idioma " + named +
               " ni la de C: las teclas de tilde y diéresis no componen letras.";
    const bool own = table_language_ == language_.name;
    if (refused_file_.isEmpty())
        return own ? Text{}
                   : "El idioma " + named +
                         " no tiene una tabla de letras compuestas que QEV pueda leer: las letras con tilde y " +
                         "diéresis se componen por la de " + table_language_ + ".";
    const Text taken = own ? ": las letras con tilde y diéresis se componen por la tabla del idioma " + named
                           : ", y el idioma " + named +
                                 " no tiene una tabla que QEV pueda leer: las letras con tilde y diéresis se " +
                                 "componen por la de " + table_language_;
    return "QEV no puede leer el archivo de letras compuestas del usuario, " + refused_file_ + taken +
           ", sin ese archivo." + (refusal_.isEmpty() ? Text{} : " Esto dice la biblioteca del teclado: " + refusal_);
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
