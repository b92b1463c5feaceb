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

    KeyRule::Fate fate_of_escape_typed_at(std::uint32_t moment, bool waiting = false) const {
        return rule.fate_of(*typed_at(moment), listening, waiting);
    }
    // As the desktop keeps a key that the program, at work, does not read yet.
    void keep(int code, std::uint32_t moment) {
        const std::unique_ptr<QKeyEvent> key = typed_at(moment, code);
        ASSERT_EQ(rule.fate_of(*key, listening, false), KeyRule::Fate::kept);
        rule.keep(*key);
    }

    std::uint32_t now = 1000;
    KeyRule rule;
    bool listening = true;
};

using Fate = KeyRule::Fate;

// An Esc typed while a statement that it can stop runs, or a wait once its message stood, and read during it stops it;
// one typed before is the screen's, as in a wait's silent while, and so is one typed while a statement runs that no Esc
// stops, such as a store's commit. One typed during a statement that the program waited for and that Esc stops, or in
// the first moment after a wait's message went, and read once it is over, came too late and is dropped; one typed after
// is the screen's.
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
    rule.begin_statement(false);
    EXPECT_EQ(fate_of_escape_typed_at(3005), Fate::kept) << "typed during a statement that Esc does not stop";
    now = 3020;
    rule.end_statement(true, true, false);
    EXPECT_EQ(fate_of_escape_typed_at(3010), Fate::screen) << "the same, read once it was over";

    now = 4020;
    rule.message_went(4000);
    EXPECT_EQ(fate_of_escape_typed_at(4010), Fate::dropped) << "typed as a told wait's message was being painted gone";
    EXPECT_EQ(fate_of_escape_typed_at(4260), Fate::dropped) << "typed as the clerk saw it go";
    EXPECT_EQ(fate_of_escape_typed_at(4280), Fate::screen) << "typed once the clerk could see it gone";

    now = 5000;
    EXPECT_EQ(fate_of_escape_typed_at(5000, true), Fate::kept) << "typed in a wait's silent while";
    now = 5010;
    rule.message_told();
    EXPECT_EQ(fate_of_escape_typed_at(5005, true), Fate::kept) << "typed before its message stood";
    EXPECT_EQ(fate_of_escape_typed_at(5010, true), Fate::stops) << "typed once it stood";
    rule.message_went(5020);
    rule.end_wait();
    EXPECT_EQ(fate_of_escape_typed_at(6000), Fate::screen) << "typed once the wait ended";

    // A key typed after the first statement has come in: nothing typed during it can still be on its way.
    rule.came_in(*typed_at(1020, Qt::Key_A));
    EXPECT_EQ(fate_of_escape_typed_at(1005), Fate::screen);
}

// An Esc typed ahead of the program, while it worked, stays in its place among the keys typed around it: neither a
// statement that began after it takes it, nor one that it was typed during behind keys that the program has not read
// yet, nor a wait in its silent while, unless a message stood as it was typed, nor the poll of a long run begun after
// it; a poll that takes one typed ahead too takes it, with the key typed before it. A box that stands in the middle of
// a wait leaves it told.
TEST_F(Keys, AnEscTypedAheadOfWhatIsUnderWayIsLeftForTheScreen) {
    listening = false;
    rule.work_began();
    keep(Qt::Key_X, 990);
    keep(Qt::Key_Escape, 995);
    rule.begin_statement(true);
    EXPECT_FALSE(rule.take_escape(false)) << "taken by a statement begun after it";
    EXPECT_EQ(fate_of_escape_typed_at(1005), Fate::kept) << "typed during it, behind keys still to be read";
    now = 1006;
    rule.message_told();
    EXPECT_EQ(fate_of_escape_typed_at(1007), Fate::stops) << "typed once its message stood";
    now = 1010;
    rule.message_went(1008);
    rule.end_statement(true, true, false);
    EXPECT_EQ(fate_of_escape_typed_at(1004), Fate::kept) << "typed during it behind keys still to be read, read after";
    EXPECT_FALSE(rule.take_escape(true)) << "taken by a wait in its silent while";
    now = 1020;
    rule.end_wait();
    keep(Qt::Key_Y, 1300);
    EXPECT_FALSE(rule.take_escape(false)) << "taken by a long run's poll, the work begun after it";
    EXPECT_TRUE(rule.take_escape(false, true));
    EXPECT_FALSE(rule.take_escape(false, true));
    EXPECT_TRUE(rule.has_kept()) << "the key typed after it";

    now = 2000;
    rule.message_told();
    KeyRule::UnderWay set_aside = rule.box_opens();
    rule.box_closed(std::move(set_aside));
    EXPECT_EQ(fate_of_escape_typed_at(2005, true), Fate::stops) << "typed in the wait, told, that a box stood in";
}

// A long run's poll takes an Esc typed once the run began, behind no key still to be read, and so stops it; behind
// keys typed ahead for the screen that comes after the run, it is theirs, even typed during a statement that heard Esc
// and read after it: the keys before it came in late.
TEST_F(Keys, ALongRunsPollTakesAnEscTypedForItAlone) {
    listening = false;
    rule.work_began();
    keep(Qt::Key_Escape, 1001);
    EXPECT_TRUE(rule.take_escape(false)) << "typed once the run began";

    now = 2000;
    rule.begin_statement(true);
    now = 2010;
    rule.end_statement(true, true, false);
    keep(Qt::Key_PageDown, 2002);
    keep(Qt::Key_PageDown, 2003);
    keep(Qt::Key_Escape, 2004);
    EXPECT_FALSE(rule.take_escape(false)) << "typed behind keys still to be read";
    EXPECT_TRUE(rule.has_kept());
}

// An Esc heard during a told wait outside any statement that ended before anything asked for it was the wait's:
// nothing after the wait takes it.
TEST_F(Keys, AnEscHeardDuringAWaitGoesWithIt) {
    now = 1000;
    rule.message_told();
    ASSERT_EQ(rule.fate_of(*typed_at(1001), listening, true), Fate::stops);
    rule.hear_escape();
    rule.end_wait();
    EXPECT_FALSE(rule.take_escape(false));
}

}  // namespace
}  // namespace qev
