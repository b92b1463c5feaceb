// A clerk at the keyboard, as on the real desktop: his keys come through the window system while the program works,
// and the desktop paints, waits and hears Esc its own way. Beside him another party holds the writers' turn until the
// test lets go.
#include <atomic>
#include <limits>
#include <thread>

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "platform/screens/transaction_form.h"
#include "platform/tables/engine/trouble.h"
#include "schema/premises.h"
#include "support/other_connection.h"
#include "support/robot_desktop.h"
#include "support/screen_words.h"
#include "support/server_administrator.h"
#include "support/turn_holder.h"
#include "support/typist.h"

namespace qev {
namespace {

// What the message line showed each time it was painted, from the first painting of the wait's message on, looked at
// whenever the program lets events in, as in its waits; and what the test does at each look.
class PaintedWait {
public:
    PaintedWait(Clerk& clerk, std::function<void()> at_each_look = {})
        : clerk_{clerk}, at_each_look_{std::move(at_each_look)} {
        looking_.callOnTimeout([this] {
            const Text painted = clerk_.painted_status();
            if (painted.startsWith(engine::busy_message)) told_ = true;
            if (told_ && (seen_.empty() || seen_.back() != painted)) seen_.push_back(painted);
            if (at_each_look_) at_each_look_();
        });
        looking_.start(5);
    }

    // From any thread.
    bool is_told() const { return told_; }
    // What was seen since the wait was told, each change once.
    const std::vector<Text>& seen() const { return seen_; }

private:
    Clerk& clerk_;
    std::function<void()> at_each_look_;
    QTimer looking_;
    std::atomic<bool> told_ = false;
    std::vector<Text> seen_;
};

// Whether a box has come up, and whether, once up, it has gone, looked at whenever the program lets events in.
class BoxOnScreen {
public:
    explicit BoxOnScreen(Clerk& clerk) {
        looking_.callOnTimeout([this, &clerk] {
            asked = asked || clerk.box() != nullptr;
            answered = asked && !clerk.box();
        });
        looking_.start(5);
    }

    // From any thread.
    std::atomic<bool> asked = false, answered = false;

private:
    QTimer looking_;
};

// Until `seen` holds, on the typist's thread, as he waits to see something before he goes on.
std::function<void()> until(const std::atomic<bool>& seen) {
    return [&seen] {
        while (!seen) std::this_thread::sleep_for(std::chrono::milliseconds{1});
    };
}

// Reads in one statement until `done`: on a server its one row comes once it holds; on one machine the rows come far
// apart for ever, and the program stops reading.
void read_until(Clerk& clerk, const std::function<bool()>& done) {
    std::optional<ServerHold> hold;
    if (testing_on_postgresql()) hold.emplace(Settings{clerk.folder.path()}.value("server/database"));
    const QByteArray reading = hold ? (Text{"SELECT 1 WHERE "} + ServerHold::waited_for).toUtf8()
                                    : "WITH RECURSIVE up(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM up)"
                                      " SELECT hex(zeroblob(40000)) FROM up WHERE n % 1000000 = 1";
    QTimer looking;
    looking.callOnTimeout([&] {
        if (hold && done()) hold.reset();
    });
    looking.start(5);
    clerk.db.select_while(reading.constData(), {}, [&](const SqlRow&) { return !done(); });
}

class Typing : public testing::Test {
protected:
    Typing() {
        fails_if_it_hangs_for(std::chrono::seconds{120});
        clerk.run([this] {
            TransactionForm form{clerk.ws, {.id = "T", .caption = "Sectores"}};
            auto& top = form.level(sector);
            top.key(&Sector::cod_sector, "Código");
            top.field(&Sector::des_sector, "Nombre").capitals();
            form.run();
        });
    }

    Text name_of(int code) { return clerk.db.find(sector, code).value_or(Sector{0, "(none)"}).des_sector; }

    Clerk clerk;
};

// The first store waits for the other party; the next record, typed meanwhile to its end, is kept key by key and
// stored after it. The wait's message stands on the status line, painted, until the other lets go.
TEST_F(Typing, WhatIsTypedDuringAWaitForAnotherPartyIsKeptAndTheWaitIsTold) {
    TurnHolder holder{clerk.folder};
    Typist typist{clerk};
    typist.type("3\tprimero").key("Alt+C").type("45\tsegundo").key("Alt+C");
    // Once every key has gone in while the first store waits, and the wait has been seen, the other lets go.
    std::optional<std::vector<Text>> seen_while_held;
    PaintedWait wait{clerk, [&] {
                         if (seen_while_held || !wait.is_told() || !typist.is_done()) return;
                         seen_while_held = wait.seen();
                         holder.let_go();
                     }};
    clerk.live_until([&] { return seen_while_held && typist.is_taken_in(); });
    EXPECT_EQ(name_of(3), "PRIMERO");
    EXPECT_EQ(name_of(45), "SEGUNDO");
    ASSERT_TRUE(seen_while_held);
    for (const Text& seen : *seen_while_held) EXPECT_TRUE(seen.startsWith(engine::busy_message)) << seen.toStdString();
    EXPECT_EQ((Row{clerk.caption(), clerk.value("Código"), clerk.value("Nombre"), clerk.focus()}),
              (Row{"Sectores", "0", "", "Código"}));
}

// What is typed while a statement runs outside any wait is kept as at any other moment, and the record typed meanwhile
// to its end is stored after it. The statement is the wait for the rows of a reading that ends once the clerk has
// typed: on a server its one row comes once the test lets go; on one machine they come far apart for ever, and the
// program stops reading.
TEST_F(Typing, WhatIsTypedDuringAStatementIsKeptForTheScreenThatReadsNext) {
    std::optional<ServerHold> hold;
    if (testing_on_postgresql()) hold.emplace(Settings{clerk.folder.path()}.value("server/database"));
    const QByteArray reading = hold ? (Text{"SELECT 1 WHERE "} + ServerHold::waited_for).toUtf8()
                                    : "WITH RECURSIVE up(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM up)"
                                      " SELECT hex(zeroblob(40000)) FROM up WHERE n % 1000000 = 1";
    Typist typist{clerk};
    // Only the reading lets events in once the program has started.
    std::atomic<bool> started = false, in_the_reading = false;
    QTimer looking;
    looking.callOnTimeout([&] {
        in_the_reading = started.load();
        if (hold && in_the_reading && typist.is_taken_in()) hold.reset();
    });
    looking.start(5);
    typist.then(until(in_the_reading)).type("3\tprimero").key("Alt+C");
    bool read = false;
    clerk.live_until([&] { return read && typist.is_taken_in(); },
                     [&] {
                         started = true;
                         clerk.db.select_while(reading.constData(), {},
                                               [&](const SqlRow&) { return !typist.is_taken_in(); });
                         read = true;
                     });
    EXPECT_EQ(name_of(3), "PRIMERO");
    EXPECT_EQ((Row{clerk.caption(), clerk.value("Código"), clerk.value("Nombre"), clerk.focus()}),
              (Row{"Sectores", "0", "", "Código"}));
}

// Esc, once the wait is told, ends it: nothing is stored, also once the other party lets go, and what was typed
// before the Esc goes with it; the clerk is back in the record he was typing.
TEST_F(Typing, EscDuringAWaitForAnotherPartyStoresNothingEver) {
    std::optional<TurnHolder> holder{std::in_place, clerk.folder};
    Typist typist{clerk};
    PaintedWait wait{clerk};
    typist.type("3\tprimero").key("Alt+C").then([&] {
        while (!wait.is_told()) std::this_thread::sleep_for(std::chrono::milliseconds{1});
    });
    typist.type("9").key("Esc");
    clerk.live_until([&] { return typist.is_taken_in() && !clerk.status().startsWith(engine::busy_message); });
    holder.reset();
    EXPECT_EQ(name_of(3), "(none)");
    EXPECT_EQ(clerk.value("Código"), "3");
    EXPECT_EQ(clerk.value("Nombre"), "PRIMERO");
}

// A wait outside any statement, here a program's for a record that another workstation holds, hears Esc as one in a
// statement does: it ends there, and the record is not taken, though the other lets go of it once the Esc is in. So
// too an Esc typed just before the record comes free, and still on its way as the program takes the record: it is the
// wait's, read as it ends.
TEST_F(Typing, EscEndsAWaitOutsideAnyStatement) {
    for (const bool on_its_way : {false, true}) {
        TestStation other{clerk.folder, "OTRO"};
        RecordLock theirs = other.db.try_lock(sector, {3});
        ASSERT_TRUE(theirs);
        Typist typist{clerk};
        std::atomic<bool> told = false;
        QTimer looking;
        looking.callOnTimeout([&] {
            told = told || clerk.painted_status() == "SECTOR reservado por otro";
            if (told && (on_its_way ? typist.is_done() : typist.is_taken_in())) theirs.release();
        });
        looking.start(5);
        typist.then(until(told));
        if (on_its_way) typist.held_back();
        typist.key("Esc");
        Text outcome;
        clerk.live_until([&] { return !outcome.isEmpty(); },
                         [&] {
                             try {
                                 outcome = clerk.db.lock_current_record(sector, {3}) ? "taken" : "not taken";
                             } catch (const Cancelled&) {
                                 outcome = "cancelled";
                             }
                         });
        EXPECT_EQ(outcome, "cancelled") << (on_its_way ? "on its way as the record came free" : "taken in");
    }
}

// A record typed ahead whole while the program works outside any statement or wait, ended by Alt+C and Esc, is the
// screen's, in its place among the keys: a wait for another party that begins after it, in which the program stores
// what it was at, does not take it, nor the keys typed before it. Once the program is done the record is stored and
// the Esc closes the screen.
TEST_F(Typing, AnEscTypedAheadIsTheScreensThoughAWaitBeganAfterIt) {
    std::optional<TurnHolder> holder{std::in_place, clerk.folder};
    Typist typist{clerk};
    typist.type("3\tprimero").key("Alt+C").key("Esc").after(std::chrono::milliseconds{10});
    QTimer letting_go;
    letting_go.callOnTimeout([&] {
        if (holder && clerk.ws.ui.waiting()) holder.reset();
    });
    bool done = false;
    clerk.live_until([&] { return done && typist.is_taken_in(); },
                     [&] {
                         // At work, painting the window as it goes, until every key is in.
                         while (!typist.is_done() || !typist.is_taken_in()) {
                             clerk.ws.ui.keep_alive();
                             std::this_thread::sleep_for(std::chrono::milliseconds{1});
                         }
                         letting_go.start(5);
                         try {
                             clerk.db.insert(sector, {7, "SIETE"});
                         } catch (const Cancelled&) {
                             holder.reset();
                         }
                         done = true;
                     });
    EXPECT_EQ(name_of(7), "SIETE");
    EXPECT_EQ(name_of(3), "PRIMERO");
    EXPECT_EQ(clerk.caption(), "");
}

// As a told wait ends, the status line is painted back at once with what it said before, before the program goes on:
// the clerk sees the message go as it goes, not at the next look at events.
TEST_F(Typing, TheStatusLineIsPaintedBackAsAToldWaitEnds) {
    Text painted_while_told, painted_once_over;
    clerk.live_until([&] { return !painted_once_over.isEmpty(); },
                     [&] {
                         clerk.ws.ui.show_status_message("Listo");
                         {
                             Waiting waiting{clerk.ws.ui, std::chrono::milliseconds{0}};
                             waiting.tell("Esperando");
                             while (painted_while_told != "Esperando") {
                                 waiting.pause(std::chrono::milliseconds{1});
                                 painted_while_told = clerk.painted_status();
                             }
                         }
                         painted_once_over = clerk.painted_status();
                     });
    EXPECT_EQ(painted_once_over, "Listo");
}

// A box asked in the middle of a statement takes the keys typed at it: Esc stops a write that would count for ever,
// the question comes, and the clerk, once he has read it, answers it with its letter.
TEST_F(Typing, AQuestionAskedInTheMiddleOfAStatementTakesItsOwnKeys) {
    clerk.db.insert(sector, {1, "UNO"});
    Typist typist{clerk};
    std::atomic<bool> started = false, counting = false, asked = false;
    // Only the statement lets events in once the run has started.
    QTimer looking;
    looking.callOnTimeout([&] {
        counting = started.load();
        asked = clerk.box() != nullptr;
    });
    looking.start(5);
    typist.then(until(counting)).key("Esc").then(until(asked)).after(std::chrono::milliseconds{300}).type("s");
    bool cancelled = false;
    clerk.live_until([&] { return cancelled && typist.is_taken_in(); },
                     [&] {
                         started = true;
                         try {
                             clerk.db.transaction([&] {
                                 clerk.db.execute(
                                     "WITH RECURSIVE up(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM up)"
                                     " UPDATE sector SET des_sector = (SELECT max(n) FROM up)");
                             });
                         } catch (const Cancelled&) {
                             cancelled = true;
                         }
                     });
    EXPECT_EQ(clerk.status(), "Programa cancelado por el usuario");
    EXPECT_EQ(name_of(1), "UNO");
}

// A box is answered only by keys typed once it stands on the screen and has been read: what was typed ahead of it,
// still in the window system's queue as it came, goes, and so does what comes in its first moment. The clerk's answer,
// once he has read it, is the one taken, and nothing he typed before lands anywhere.
TEST_F(Typing, ABoxIsAnsweredOnlyByKeysTypedOnceItHasBeenRead) {
    clerk.db.insert(sector, {3, "TRES"});
    Typist typist{clerk};
    BoxOnScreen box{clerk};
    const std::atomic<bool>& asked = box.asked;
    // Going back to the key of a changed record and entering it asks whether to discard the change.
    typist.type("3\tcambiado").key("Shift+Backtab").type("3\nsucursal este\n");
    typist.then(until(asked)).type("s").after(std::chrono::milliseconds{300}).type("n");
    clerk.live_until([&] { return asked && typist.is_taken_in() && !clerk.box(); });
    EXPECT_EQ(name_of(3), "TRES");
    EXPECT_EQ((Row{clerk.value("Código"), clerk.value("Nombre"), clerk.mode()}), (Row{"3", "CAMBIADO", "Modificar"}));
}

// Keys typed well before a box stands, still on their way to the program as it opens, as on a slow display, go by
// their moment, though they come in only once it stands: the "s" typed with the Enter that asks does not answer it.
TEST_F(Typing, KeysTypedLongBeforeABoxAndStillOnTheirWayDoNotAnswerIt) {
    clerk.db.insert(sector, {3, "TRES"});
    Typist typist{clerk};
    BoxOnScreen box{clerk};
    const std::atomic<bool>& asked = box.asked;
    typist.type("3\tcambiado").key("Shift+Backtab").held_back().type("3\ns");
    typist.after(std::chrono::milliseconds{300}).let_through();
    typist.then(until(asked)).after(std::chrono::milliseconds{300}).type("n");
    clerk.live_until([&] { return asked && typist.is_taken_in() && !clerk.box(); });
    EXPECT_EQ(name_of(3), "TRES");
    EXPECT_EQ((Row{clerk.value("Código"), clerk.value("Nombre"), clerk.mode()}), (Row{"3", "CAMBIADO", "Modificar"}));
}

// An Esc typed just before the other party lets go is the wait's, though the program reads it only once the way is
// free: nothing is stored, and the Esc is not left for the screen, which stays open with the record as typed.
TEST_F(Typing, AnEscTypedJustBeforeTheOtherLetsGoStopsTheStore) {
    TurnHolder holder{clerk.folder};
    Typist typist{clerk};
    PaintedWait wait{clerk};
    std::atomic<bool> told = false;
    QTimer looking;
    looking.callOnTimeout([&] { told = wait.is_told(); });
    looking.start(5);
    typist.type("3\tprimero").key("Alt+C").then(until(told)).key("Esc").then([&] { holder.let_go(); });
    clerk.live_until([&] { return typist.is_taken_in() && !clerk.status().startsWith(engine::busy_message); });
    EXPECT_EQ(name_of(3), "(none)");
    EXPECT_EQ((Row{clerk.caption(), clerk.value("Código"), clerk.value("Nombre")}), (Row{"Sectores", "3", "PRIMERO"}));
}

// A menu's letter typed during a wait opens nothing then: it is kept in its place among the keys, and acts once the
// wait is over, after those typed before it.
TEST_F(Typing, AMenuLetterTypedDuringAWaitActsInItsPlaceOnceTheWaitIsOver) {
    TurnHolder holder{clerk.folder};
    Typist typist{clerk};
    bool popped_while_held = false, let_go = false;
    typist.type("3\tprimero").key("Alt+C").type("45\tsegundo").key("Alt+A");
    PaintedWait wait{clerk, [&] {
                         if (!let_go && QApplication::activePopupWidget()) popped_while_held = true;
                         if (let_go || !wait.is_told() || !typist.is_taken_in()) return;
                         let_go = true;
                         holder.let_go();
                     }};
    clerk.live_until([&] { return let_go && typist.is_taken_in() && QApplication::activePopupWidget(); });
    const auto* const menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    EXPECT_EQ(menu ? menu->title() : Text{}, "&Acciones");
    clerk.act([] { QApplication::activePopupWidget()->close(); });
    EXPECT_FALSE(popped_while_held);
    EXPECT_EQ(name_of(3), "PRIMERO");
    EXPECT_EQ((Row{clerk.value("Código"), clerk.value("Nombre")}), (Row{"45", "SEGUNDO"}));
}

}  // namespace
}  // namespace qev

namespace qev {
namespace {

// A letter composed from a dead key and the letter after it is a key like the others, in its place among them: at full
// speed while the screen listens, while the program waits for another party, and while a statement runs.
TEST_F(Typing, LettersComposedFromADeadKeyTakeTheirPlaceAmongTheKeys) {
    enum class While { listening, waiting, reading };
    int code = 1;
    for (const While moment : {While::listening, While::waiting, While::reading}) {
        SCOPED_TRACE(static_cast<int>(moment));
        std::optional<TurnHolder> holder;
        if (moment == While::waiting) holder.emplace(clerk.folder);
        Typist typist{clerk};
        std::atomic<bool> reading = false;
        if (moment == While::reading) typist.then(until(reading));
        const int first = code++, second = code++;
        typist.type(Text::number(first) + "\tJosé María Núñez").key("Alt+C");
        typist.type(Text::number(second) + "\tcabrera pérez").key("Alt+C");
        PaintedWait wait{clerk, [&] {
                             if (holder && wait.is_told() && typist.is_done()) holder.reset();
                         }};
        const auto read_until_taken_in = [&] {
            if (moment != While::reading) return;
            reading = true;
            read_until(clerk, [&] { return typist.is_taken_in(); });
        };
        clerk.live_until([&] { return !holder && typist.is_taken_in() && clerk.value("Código") == "0"; },
                         read_until_taken_in);
        EXPECT_EQ(name_of(first), "JOSÉ MARÍA NÚÑEZ");
        EXPECT_EQ(name_of(second), "CABRERA PÉREZ");
    }
}

// A dead key typed as a box comes up, before it stands, goes with whatever else was typed before it: the clerk's
// answer, and the letter that he types after it, compose with nothing.
TEST_F(Typing, ADeadKeyTypedBeforeABoxComposesWithNothingAfterIt) {
    clerk.db.insert(sector, {3, "TRES"});
    Typist typist{clerk};
    BoxOnScreen box{clerk};
    const std::atomic<bool>&asked = box.asked, &answered = box.answered;
    typist.type("3\tcambiado").key("Shift+Backtab").type("3\n").key("´");
    typist.then(until(asked)).after(std::chrono::milliseconds{300}).type("n").then(until(answered)).type("e");
    clerk.live_until([&] { return answered && typist.is_taken_in(); });
    EXPECT_EQ((Row{clerk.value("Código"), clerk.value("Nombre"), clerk.mode()}), (Row{"3", "E", "Modificar"}));
}

// A dead key left in the screen as a box comes over it, by the program's doing with no key typed, composes with nothing
// in the box: the clerk's "s" answers it, where it would make "ś", which answers nothing.
TEST_F(Typing, ADeadKeyLeftInTheScreenComposesWithNothingInABoxOverIt) {
    Typist typist{clerk};
    typist.type("3\t").key("´");
    clerk.live_until([&] { return typist.is_taken_in(); });
    BoxOnScreen box{clerk};
    typist.then(until(box.asked)).after(std::chrono::milliseconds{300}).type("s");
    Answer answer = Answer::cancel;
    clerk.live_until([&] { return box.answered && typist.is_taken_in(); },
                     [&] {
                         answer = clerk.ws.ui.show_message_box({.text = "¿Lo graba igual?",
                                                                .icon = MessageBox::Icon::question,
                                                                .buttons = {Answer::yes, Answer::no},
                                                                .default_answer = Answer::no});
                     });
    EXPECT_EQ(answer, Answer::yes);
}

// A dead key left in a box that the clerk then answers by a click composes with nothing in the screen under it: the
// letter typed there next is plain.
TEST_F(Typing, ADeadKeyLeftInABoxAnsweredByAClickComposesWithNothingInTheScreen) {
    Typist typist{clerk};
    typist.type("3\t");
    clerk.live_until([&] { return typist.is_taken_in(); });
    BoxOnScreen box{clerk};
    typist.then(until(box.asked)).after(std::chrono::milliseconds{300}).key("´").then(until(box.answered));
    typist.type("e").key("Alt+C");
    QTimer clicking;
    clicking.callOnTimeout([&] {
        if (!box.asked || box.answered || !clerk.ws.ui.desktop().composer().is_composing()) return;
        for (QPushButton* button : clerk.main_window().findChildren<QPushButton*>()) {
            if (button->isVisible() && button->text() == "&No") QTest::mouseClick(button, Qt::LeftButton);
        }
    });
    clicking.start(5);
    clerk.live_until([&] { return typist.is_taken_in() && clerk.db.find(sector, 3); },
                     [&] {
                         clerk.ws.ui.show_message_box({.text = "¿Lo graba igual?",
                                                       .icon = MessageBox::Icon::question,
                                                       .buttons = {Answer::yes, Answer::no},
                                                       .default_answer = Answer::yes});
                     });
    EXPECT_EQ(name_of(3), "E");
}

// A modifier pressed and let go alone between a dead key and its letter leaves the letter to be composed; a key that a
// shortcut takes, the menu's Alt+A, reaches no field, and ends it: the letter typed once the menu is closed, by no key
// but a click on the field, is plain.
TEST_F(Typing, ALoneModifierLeavesALetterToBeComposedAndAShortcutEndsIt) {
    Typist typist{clerk};
    typist.type("3\t");
    clerk.live_until([&] { return typist.is_taken_in(); });
    QWidget* const field = QApplication::focusWidget();
    std::atomic<bool> menu_open = false, menu_closed = false;
    QTimer looking;
    looking.callOnTimeout([&] {
        if (!QApplication::activePopupWidget()) {
            menu_closed = menu_open.load();
        } else if (!menu_open.exchange(true)) {
            // Through the window, as the window system hands it over: the menu takes it first, and closes.
            QTest::mouseClick(field->window()->windowHandle(), Qt::LeftButton, {},
                              field->mapTo(field->window(), QPoint{6, field->height() / 2}));
        }
    });
    looking.start(5);
    typist.key("´").key("Control").type("e").key("´").key("Alt+A").then(until(menu_closed));
    typist.type("e").key("Alt+C");
    clerk.live_until([&] { return typist.is_taken_in() && clerk.value("Código") == "0"; });
    EXPECT_EQ(name_of(3), "ÉE");
}

// A box's deafness is its own, wherever the window system's clock stands, also just before it goes round: a key typed
// in the box's first moment goes, the answer read after it is taken, and a month after the box, when the clock has gone
// on past half its round, what the clerk types is stored.
TEST_F(Typing, ABoxIsDeafInItsFirstMomentAloneWhereverTheClockStands) {
    int code = 3;
    for (const std::uint32_t start : {std::uint32_t{1}, std::numeric_limits<std::uint32_t>::max() - 200}) {
        SCOPED_TRACE(start);
        const int changed = code++, next = code++;
        clerk.db.insert(sector, {changed, "TRES"});
        Typist typist{clerk};
        BoxOnScreen box{clerk};
        const std::atomic<bool>&asked = box.asked, &answered = box.answered;
        typist.after(std::chrono::milliseconds{start - clerk.key_clock().now()})
            .type(Text::number(changed) + "\tcambiado")
            .key("Shift+Backtab");
        typist.type(Text::number(changed) + "\n").then(until(asked)).type("s");
        typist.after(std::chrono::milliseconds{300}).type("n").then(until(answered));
        typist.after(std::chrono::days{30})
            .type("cuarto")
            .key("Alt+C")
            .type(Text::number(next) + "\tquinto")
            .key("Alt+C");
        clerk.live_until([&] { return answered && typist.is_taken_in(); });
        EXPECT_EQ(name_of(changed), "CUARTO");
        EXPECT_EQ(name_of(next), "QUINTO");
    }
}

// An Esc typed while the program works, just before a short statement begins, is the screen's, though it is read only
// as the statement ends: the screen closes.
TEST_F(Typing, AnEscTypedJustBeforeAShortStatementIsTheScreens) {
    Typist typist{clerk};
    typist.key("Esc").after(std::chrono::milliseconds{10});
    bool done = false;
    clerk.live_until([&] { return done && typist.is_taken_in(); },
                     [&] {
                         while (!typist.is_done()) std::this_thread::sleep_for(std::chrono::milliseconds{1});
                         clerk.db.execute("UPDATE sector SET des_sector = des_sector");
                         done = true;
                     });
    EXPECT_EQ(clerk.caption(), "");
}

// An Esc typed while a statement runs, still on its way as the statement ends, as on a slow display, came too late to
// stop it: read once the statement is over, it is dropped, and the screen stays open. The statement runs until the
// test lets go, once the Esc is typed.
TEST_F(Typing, AnEscTypedDuringAStatementAndReadAfterItIsDropped) {
    if (!testing_on_postgresql()) GTEST_SKIP() << "Only a server runs a statement until the test lets go";
    clerk.db.insert(sector, {1, "UNO"});
    std::optional<ServerHold> hold{std::in_place, Settings{clerk.folder.path()}.value("server/database")};
    Typist typist{clerk};
    // Only the statement lets events in once the program has started.
    std::atomic<bool> started = false, in_the_statement = false, typed = false, done = false;
    QTimer looking;
    looking.callOnTimeout([&] {
        in_the_statement = started.load();
        if (typed) hold.reset();
    });
    looking.start(5);
    typist.then(until(in_the_statement)).held_back().after(std::chrono::milliseconds{10}).key("Esc");
    typist.after(std::chrono::milliseconds{10}).then([&] { typed = true; }).then(until(done)).let_through();
    const QByteArray update =
        (Text{"UPDATE sector SET des_sector = 'CAMBIADO' WHERE "} + ServerHold::waited_for).toUtf8();
    clerk.live_until([&] { return done && typist.is_taken_in(); },
                     [&] {
                         started = true;
                         clerk.db.execute(update.constData());
                         done = true;
                     });
    EXPECT_EQ(name_of(1), "CAMBIADO");
    EXPECT_EQ(clerk.caption(), "Sectores");
}

// An Esc typed during a store, between its statements, that nothing in the store heard and no message told of, is the
// screen's, as every key typed meanwhile: once the store is done, whole, it closes the screen. This store keeps the
// window painted as it goes, as a long one does.
TEST_F(Typing, AnEscTypedDuringAStoreThatNothingInItHeardIsTheScreensOnceItIsDone) {
    Typist typist{clerk};
    std::atomic<bool> storing = false;
    typist.then(until(storing)).after(std::chrono::milliseconds{10}).key("Esc").after(std::chrono::milliseconds{10});
    bool done = false;
    clerk.live_until([&] { return done && typist.is_taken_in(); },
                     [&] {
                         clerk.db.transaction([&] {
                             clerk.db.insert(sector, {7, "SIETE"});
                             storing = true;
                             while (!typist.is_taken_in()) {
                                 clerk.ws.ui.keep_alive();
                                 std::this_thread::sleep_for(std::chrono::milliseconds{1});
                             }
                             clerk.db.insert(sector, {8, "OCHO"});
                         });
                         done = true;
                     });
    EXPECT_EQ(name_of(8), "OCHO");
    EXPECT_EQ(clerk.caption(), "");
}

// An Esc typed as a wait ends by itself, here a reading's behind another program's lock on a table, and still on its
// way as the table comes free, came too late to stop it: it goes with the wait, and the screen stays open.
TEST_F(Typing, AnEscStillOnItsWayAsAWaitEndsGoesWithIt) {
    if (!testing_on_postgresql()) GTEST_SKIP() << "On one machine another program's write keeps no reading waiting";
    ServerAdministrator other_program{Settings{clerk.folder.path()}.value("server/database")};
    other_program.run("BEGIN");
    other_program.run("LOCK TABLE public.seccio IN ACCESS EXCLUSIVE MODE");
    Typist typist{clerk};
    std::atomic<bool> typed = false, read = false;
    bool let_go = false;
    PaintedWait wait{clerk, [&] {
                         if (typed && !std::exchange(let_go, true)) other_program.run("COMMIT");
                     }};
    typist.then([&] {
        while (!wait.is_told()) std::this_thread::sleep_for(std::chrono::milliseconds{1});
    });
    typist.held_back().key("Esc").then([&] { typed = true; }).then(until(read)).let_through();
    Text outcome;
    clerk.live_until([&] { return read && typist.is_taken_in(); },
                     [&] {
                         try {
                             outcome = clerk.db.find(seccio, 1) ? "found" : "read";
                         } catch (const Cancelled&) {
                             outcome = "cancelled";
                         }
                         read = true;
                     });
    EXPECT_EQ(outcome, "read");
    EXPECT_EQ(clerk.caption(), "Sectores");
}

}  // namespace
}  // namespace qev
