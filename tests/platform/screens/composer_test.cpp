// The letters that dead keys compose, from the keys as the keyboard sends them.
#include "platform/screens/composer.h"

#include <gmock/gmock.h>
#include <memory>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <QKeyEvent>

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

}  // namespace
}  // namespace qev
