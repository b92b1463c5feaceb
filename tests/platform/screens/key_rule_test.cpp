// What becomes of a key by the moment it was typed, on a clock that the test moves: the moments of statements, stores
// and boxes as the desktop tells them.
#include "platform/screens/key_rule.h"

#include <gmock/gmock.h>

#include <QKeyEvent>

namespace qev {
namespace {

// Stands where the test sets it; a key's moment is its stamp.
class SetClock final : public KeyClock {
public:
    explicit SetClock(std::uint32_t& now) : now_{now} {}
    std::uint32_t now() override { return now_; }
    std::uint32_t catch_up() override { return now_; }
    std::optional<std::uint32_t> typed_at(const QKeyEvent& key) const override {
        if (key.timestamp() == 0) return std::nullopt;
        return static_cast<std::uint32_t>(key.timestamp());
    }

private:
    std::uint32_t& now_;
};

std::unique_ptr<QKeyEvent> typed_at(std::uint32_t moment, int code = Qt::Key_Escape) {
    auto key =
        std::make_unique<QKeyEvent>(QEvent::KeyPress, code, Qt::NoModifier, code == Qt::Key_Escape ? "\x1b" : "x");
    key->setTimestamp(moment);
    return key;
}

class Keys : public testing::Test {
protected:
    Keys() { rule.set_clock(std::make_unique<SetClock>(now)); }

    KeyRule::Fate fate_of_escape_typed_at(std::uint32_t moment) const {
        return rule.fate_of(*typed_at(moment), listening, false);
    }

    std::uint32_t now = 1000;
    KeyRule rule;
    bool listening = true;
};

using Fate = KeyRule::Fate;

// An Esc typed while a statement runs and read during it stops it; one typed before it began is the screen's; one typed
// during a statement that the program waited for, or during a store, or in the first moment after a wait's message
// went, and read once it is over, came too late and is dropped; one typed after is the screen's.
TEST_F(Keys, AnEscIsJudgedByTheMomentItWasTyped) {
    rule.begin_statement(true);
    EXPECT_EQ(fate_of_escape_typed_at(999), Fate::kept) << "typed before the statement began";
    EXPECT_EQ(fate_of_escape_typed_at(1001), Fate::stops) << "typed during it";
    now = 1010;
    rule.end_statement(true, true, false);
    EXPECT_EQ(fate_of_escape_typed_at(1005), Fate::dropped) << "typed during a statement waited for, read after";
    EXPECT_EQ(fate_of_escape_typed_at(1010), Fate::screen) << "typed as it ended";

    now = 2000;
    rule.begin_statement(true);
    now = 2010;
    rule.end_statement(false, true, false);
    EXPECT_EQ(fate_of_escape_typed_at(2005), Fate::screen) << "typed during a statement nobody waited for";

    now = 3000;
    rule.begin_write();
    now = 3020;
    rule.end_write();
    EXPECT_EQ(fate_of_escape_typed_at(3010), Fate::dropped) << "typed during a store, outside its statements";
    EXPECT_EQ(fate_of_escape_typed_at(3020), Fate::screen) << "typed once the store was done";

    now = 4020;
    rule.wait_ended(4000);
    EXPECT_EQ(fate_of_escape_typed_at(4010), Fate::dropped) << "typed as a told wait's message was being painted gone";
    EXPECT_EQ(fate_of_escape_typed_at(4260), Fate::dropped) << "typed as the clerk saw it go";
    EXPECT_EQ(fate_of_escape_typed_at(4280), Fate::screen) << "typed once the clerk could see it gone";
    now = 5000;
    rule.wait_ended(std::nullopt);
    EXPECT_EQ(fate_of_escape_typed_at(5100), Fate::screen) << "typed as a silent wait ended";

    // A key typed after them has come in: nothing typed during them can still be on its way.
    rule.came_in(*typed_at(3030, Qt::Key_A));
    EXPECT_EQ(fate_of_escape_typed_at(3010), Fate::screen);
}

// An Esc typed during a store and kept while the program worked, with nothing in the store to hear it, goes as the
// store ends; the keys around it stay, and so does an Esc typed before the store began.
TEST_F(Keys, AnEscKeptDuringAStoreThatNothingHeardGoesWithIt) {
    listening = false;
    const auto keep = [this](int code, std::uint32_t moment) {
        const std::unique_ptr<QKeyEvent> key = typed_at(moment, code);
        ASSERT_EQ(rule.fate_of(*key, listening, false), Fate::kept);
        rule.keep(*key);
    };
    keep(Qt::Key_Escape, 990);
    rule.begin_write();
    keep(Qt::Key_X, 1005);
    keep(Qt::Key_Escape, 1010);
    keep(Qt::Key_X, 1015);
    now = 1020;
    rule.end_write();
    EXPECT_TRUE(rule.take_escape()) << "the one typed before the store";
    EXPECT_FALSE(rule.take_escape()) << "the one typed during it";
    EXPECT_TRUE(rule.has_kept());
}

// An Esc heard during a wait outside any statement that ended before anything asked for it was the wait's: nothing
// after the wait takes it.
TEST_F(Keys, AnEscHeardDuringAWaitGoesWithIt) {
    ASSERT_EQ(rule.fate_of(*typed_at(1001), listening, true), Fate::stops);
    rule.hear_escape();
    rule.wait_ended(std::nullopt);
    EXPECT_FALSE(rule.take_escape());
}

}  // namespace
}  // namespace qev
