// The letters of the keyboard's dead keys, composed by the desktop itself from the keys in the order typed, as each
// reaches a screen: no input method is handed a key of the desktop's screens. One that reads the keys in a program of
// its own hands each back when that program answers, and the letters that it composes at another moment still, which no
// order of keys typed ahead could be kept by on a busy machine.
#pragma once

#include "platform/core/text.h"

class QKeyEvent;
class QWidget;
struct xkb_compose_state;
struct xkb_compose_table;
struct xkb_context;

namespace qev {

// The user's language, as the desktop's own input method reads it (LC_ALL, LC_CTYPE or LANG), and the variable that
// names it.
struct Language {
    Text name;
    Text named_by;
};
Language users_language();

// The letter that a dead key and the key after it make, by the table of compositions of the user's language, or the
// user's own file in its place (~/.XCompose), as X's own compose reads them. The keyboard's library reads none for
// many names of a language, such as those that the X locale files give to Latin-1 ("es_UY", "en_US"), whose tables it
// refuses: the composer then takes that of the same language in UTF-8, or else that of C, which composes the Latin
// letters. A user's file that the library cannot read costs no letter: the language's table is read without it. A key
// with Control or Alt is no letter: it ends a composing, and acts as itself.
class Composer {
public:
    explicit Composer(const Language& language = users_language());
    Composer(const Composer&) = delete;
    Composer& operator=(const Composer&) = delete;
    ~Composer();

    enum class Outcome { passes, held, composed };
    // A key pressed on its way to a screen: it passes as itself, is held as part of a letter, or ends one, whose
    // letters() stand in its place.
    Outcome feed(const QKeyEvent& key);
    const Text& letters() const { return letters_; }
    bool is_composing() const;
    // The letter begun goes, as when a shortcut takes a key, which no widget sees then.
    void reset();

    // Holds a key pressed on its way to `target` while it is part of a letter, and hands the letter that it ends to
    // `target` in its place. Whether the key is done with.
    bool compose(QWidget& target, const QKeyEvent& key);

    // The language whose table composes: the user's, or the one taken in its place; blank where none is read, and every
    // key passes as itself.
    const Text& table_language() const { return table_language_; }
    // What the user is told, at start-up, of a table taken in place of his language's, of his own file left out, or of
    // no table: blank where his own compose.
    Text note() const;

private:
    Language language_;
    Text table_language_;
    // The user's file, where the table is read without it, and the library's first words on it.
    Text refused_file_;
    Text refusal_;
    xkb_context* context_ = nullptr;
    xkb_compose_table* table_ = nullptr;
    xkb_compose_state* state_ = nullptr;
    Text letters_;
};

}  // namespace qev
