// The letters that dead keys compose, from the keys as the keyboard sends them.
#include "platform/screens/composer.h"

#include <gmock/gmock.h>
#include <memory>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <QKeyEvent>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace qev {
namespace {

std::unique_ptr<QKeyEvent> pressed(int code, std::uint32_t symbol, const Text& text = {},
                                   Qt::KeyboardModifiers modifiers = {}) {
    return std::make_unique<QKeyEvent>(QEvent::KeyPress, code, modifiers, 0, symbol, 0, text);
}

// A dead key and the letter after it make the letter, a modifier pressed alone between them included; one that does not
// compose with it, such as Tab, Enter or Esc, acts as itself, and so does a key with Control, which ends the composing.
TEST(Composer, ComposesADeadKeyWithTheLetterAfterItAndLetsOtherKeysAct) {
    using Outcome = Composer::Outcome;
    Composer composer;
    const std::unique_ptr<QKeyEvent> acute = pressed(Qt::Key_Dead_Acute, XKB_KEY_dead_acute);
    ASSERT_EQ(composer.feed(*acute), Outcome::held) << "no table of compositions for this language";
    EXPECT_EQ(composer.feed(*pressed(Qt::Key_E, XKB_KEY_e, "e")), Outcome::composed);
    EXPECT_EQ(composer.letters(), "é");

    composer.feed(*acute);
    EXPECT_EQ(composer.feed(*pressed(Qt::Key_Shift, XKB_KEY_Shift_L)), Outcome::passes);
    EXPECT_EQ(composer.feed(*pressed(Qt::Key_U, XKB_KEY_U, "U", Qt::ShiftModifier)), Outcome::composed);
    EXPECT_EQ(composer.letters(), "Ú");

    // Control or Alt pressed and let go alone, as X's own compose lets them.
    for (const auto& [code, symbol] : {std::pair{Qt::Key_Control, XKB_KEY_Control_R}, {Qt::Key_Alt, XKB_KEY_Alt_L}}) {
        SCOPED_TRACE(code);
        composer.feed(*acute);
        EXPECT_EQ(composer.feed(*pressed(code, symbol)), Outcome::passes);
        EXPECT_EQ(composer.feed(*pressed(Qt::Key_E, XKB_KEY_e, "e")), Outcome::composed);
        EXPECT_EQ(composer.letters(), "é");
    }

    const std::unique_ptr<QKeyEvent> others[]{
        pressed(Qt::Key_Tab, XKB_KEY_Tab, "\t"), pressed(Qt::Key_Return, XKB_KEY_Return, "\r"),
        pressed(Qt::Key_Escape, XKB_KEY_Escape, "\x1b"), pressed(Qt::Key_C, XKB_KEY_c, "c", Qt::ControlModifier)};
    for (const std::unique_ptr<QKeyEvent>& other : others) {
        SCOPED_TRACE(other->key());
        EXPECT_EQ(composer.feed(*acute), Outcome::held);
        EXPECT_EQ(composer.feed(*other), Outcome::passes);
        EXPECT_FALSE(composer.is_composing());
        EXPECT_EQ(composer.feed(*pressed(Qt::Key_E, XKB_KEY_e, "e")), Outcome::passes);
    }
}

// Every accent composes whatever the user's language is named, with a table of its own that the keyboard's library
// reads or, in its place, the same language's in UTF-8, or C's, which the user is told of.
TEST(Composer, ComposesTheLatinLettersWhateverTheLanguageIsNamed) {
    for (const char* const name : {"es_UY", "es", "en_US", "es_UY.ISO-8859-1", "es_UY.UTF-8@euro", "pt_BR", "C",
                                   "POSIX", "C.UTF-8", "es_UY.UTF-8", "xx_XX"}) {
        SCOPED_TRACE(name);
        Composer composer{{name, "LANG"}};
        ASSERT_EQ(composer.feed(*pressed(Qt::Key_Dead_Acute, XKB_KEY_dead_acute)), Composer::Outcome::held);
        EXPECT_EQ(composer.feed(*pressed(Qt::Key_E, XKB_KEY_e, "e")), Composer::Outcome::composed);
        EXPECT_EQ(composer.letters(), "é");
        // The note names the table taken, where it is not the user's.
        if (composer.table_language() == name) {
            EXPECT_EQ(composer.note(), "");
        } else {
            EXPECT_THAT(
                composer.note().toStdString(),
                testing::AllOf(testing::HasSubstr(Text{"El idioma %1 (LANG)"}.arg(name).toStdString()),
                               testing::EndsWith(Text{"por la de %1."}.arg(composer.table_language()).toStdString())));
        }
    }
    // Brazilian Portuguese, named as Latin-1, keeps its own letters: its UTF-8 table composes ç where C's gives ć.
    Composer portuguese{{"pt_BR.ISO-8859-1", "LANG"}};
    portuguese.feed(*pressed(Qt::Key_Dead_Acute, XKB_KEY_dead_acute));
    portuguese.feed(*pressed(Qt::Key_C, XKB_KEY_c, "c"));
    EXPECT_EQ(portuguese.letters(), "ç");
}

// The user's own file of compositions composes in place of the language's table, as X's own compose reads it: one that
// includes the language's table and adds a line composes both, one without that include its own lines alone. One that
// the keyboard's library cannot read, such as one that includes a file that is not there, costs no letter: the
// language's table composes without it, and the note names the file and says which table was taken.
TEST(Composer, AUsersComposeFileComposesAndOneThatCannotBeReadCostsNoLetter) {
    const QTemporaryDir folder;
    const Text file = folder.filePath("XCompose");
    const QByteArray before = qgetenv("XCOMPOSEFILE");
    const auto restoring = qScopeGuard([&] { qputenv("XCOMPOSEFILE", before); });
    qputenv("XCOMPOSEFILE", file.toUtf8());
    const Text added = "<dead_acute> <x> : \"×\"\n";
    struct Case {
        const char* language;
        Text contents;
        const char* acute_e;  // blank where é is not composed
        const char* acute_x;
        const char* taken;
    };
    for (const Case& tried : {Case{"es_UY.UTF-8", "include \"%L\"\n" + added, "é", "×", "es_UY.UTF-8"},
                              Case{"es_UY.UTF-8", added, "", "×", "es_UY.UTF-8"},
                              Case{"es_UY.UTF-8", "include \"/no/such/Compose\"\n" + added, "é", "", "es_UY.UTF-8"},
                              Case{"es_UY", "include \"/no/such/Compose\"\n", "é", "", "es_UY.UTF-8"}}) {
        SCOPED_TRACE(tried.contents.toStdString() + tried.language);
        QFile written{file};
        ASSERT_TRUE(written.open(QIODevice::WriteOnly | QIODevice::Truncate));
        written.write(tried.contents.toUtf8());
        written.close();
        Composer composer{{tried.language, "LANG"}};
        EXPECT_EQ(composer.table_language(), tried.taken);
        for (const auto& [letter, symbol, expected] :
             {std::tuple{"e", XKB_KEY_e, tried.acute_e}, {"x", XKB_KEY_x, tried.acute_x}}) {
            SCOPED_TRACE(letter);
            ASSERT_EQ(composer.feed(*pressed(Qt::Key_Dead_Acute, XKB_KEY_dead_acute)), Composer::Outcome::held);
            const bool composed =
                composer.feed(*pressed(Qt::Key_A + (letter[0] - 'a'), symbol, letter)) == Composer::Outcome::composed;
            EXPECT_EQ(composed ? composer.letters() : Text{}, expected);
        }
        const std::string note = composer.note().toStdString();
        if (tried.contents.contains("/no/such")) {
            const Text by = Text{tried.taken} == tried.language ? "tabla del idioma " : "de ";
            using testing::HasSubstr;
            EXPECT_THAT(note, testing::AllOf(HasSubstr(file.toStdString()), HasSubstr("/no/such"),
                                             HasSubstr(("componen por la " + by + tried.taken).toStdString()),
                                             HasSubstr("sin ese archivo"), testing::Not(HasSubstr("paquete"))));
        } else {
            EXPECT_EQ(note, "");
        }
    }
}

}  // namespace
}  // namespace qev
