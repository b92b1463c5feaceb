// What becomes of each key typed at the desktop. A key belongs to the moment it was typed (KeyClock), not to the one in
// which the program reads it. The rules, each beside the state that it reads:
//
// - Typed ahead (type_ahead_). Every key typed while the program works, in a statement of the database or a wait for
//   another party too, waits in order for the next window that listens, as a fast clerk types ahead; the menus' letters
//   and shortcuts with it, which act only then.
// - Esc for what is under way, which it stops, taking with it the keys typed before it. It is a wait's or a statement's
//   when typed while its message stood (message_told_); a statement's that Esc stops (statements_) when typed once the
//   outermost began (statement_began_), and that of the program's other work, a long run's poll among it, once that
//   work began (work_began_): in either only behind no key still to be read (type_ahead_). Any other, typed before, in
//   a wait's silent while, behind keys still to be read, or where nothing under way hears it, waits in its place among
//   the others: the clerk saw nothing to stop, and typed it ahead for the screen.
// - Too late (spans_). One typed during a statement that heard it and that the program waited for (statement_waited_),
//   or as a wait's message went, and read once it is over behind no key still to be read, came too late, and is
//   dropped; one heard while it ran is what it stopped (escape_heard_).
// - A box (deaf_until_) is answered only by keys typed once it stands on the screen, after its first moment: whatever
//   was typed before, read or not, is dropped, as a terminal flushes its input before a question.
//
// The letters of the keyboard's dead keys are composed as each key reaches a screen (composer.h).
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/text.h"

class QKeyEvent;
class QScreen;
class QWidget;

namespace qev {

// The clock by which keys are told apart by when they were typed, in milliseconds, which may wrap.
class KeyClock {
public:
    virtual ~KeyClock() = default;
    // Now, as near as the desktop can tell without asking the window system.
    virtual std::uint32_t now() = 0;
    // Now, asked of the window system, which first brings in whatever was typed before this moment, to be read at the
    // next look at events.
    virtual std::uint32_t catch_up() = 0;
    // When `key` was typed; none for a key of no moment, as a program's own or one kept and handed on.
    virtual std::optional<std::uint32_t> typed_at(const QKeyEvent& key) const = 0;
};

// The window system's own where it tells the time, as X does; else each key's arrival.
std::unique_ptr<KeyClock> clock_of_window_system(QScreen* screen);

class KeyRule {
public:
    enum class Fate { screen, kept, stops, dropped };

    // Before any key.
    void set_clock(std::unique_ptr<KeyClock> clock) { clock_ = std::move(clock); }
    std::uint32_t now() { return clock_->now(); }

    // What becomes of `key` as it is read, while the desktop listens or not, and a wait is under way or not.
    Fate fate_of(const QKeyEvent& key, bool listening, bool waiting) const;
    // A key has come in from the window system: none typed before it can follow.
    void came_in(const QKeyEvent& key);
    void keep(const QKeyEvent& key);
    // An Esc stops what is under way, with the keys typed before it.
    void hear_escape();
    // Whether an Esc has been heard since the last look, or kept that was typed for what is under way, a wait or not:
    // it is taken. Where `typed_ahead_too`, the first Esc kept is taken, whenever it was typed.
    bool take_escape(bool waiting, bool typed_ahead_too = false);

    bool has_kept() const { return !type_ahead_.empty(); }
    // Hands the oldest key kept to `focus`, as the window system hands one: to the shortcuts, the menus' letters among
    // them, and only then, if none takes it, to the focus.
    void replay_next(QWidget& focus);
    // The program begins to work, the desktop listening no more: its work, a long run among it, hears an Esc typed
    // from now.
    void work_began();
    // Around each statement waited for, the outermost first; one of which the program waited for the end, and while
    // which the window system may have handed keys over, counts by its moments.
    void begin_statement(bool hears_escape);
    // Where Esc can stop it, what the window system has handed over already is read as the statement's, while the
    // program works, without asking the window system anything and without letting anything else run.
    void end_statement(bool waited_for, bool working, bool waiting);
    bool in_statement() const { return !statements_.empty(); }
    // The outermost wait ends, told or not.
    void end_wait();
    // Reads what was typed until now, as what is under way. Whether an Esc among it was for that.
    bool read_typed();
    // The message of a wait, or of a statement that runs long, stands: an Esc typed from now is for what it tells of.
    void message_told();
    // It began to go at `went`, and stands painted gone now: an Esc typed from then to the first moment after is taken
    // as meant for it, whenever it is read.
    void message_went(std::uint32_t went);

    // What is under way as a box opens, set aside until it closes.
    struct UnderWay {
        std::vector<bool> statements;
        std::optional<std::uint32_t> message_told;
    };
    // A box opens, typed even in the middle of a statement or a wait: what was typed ahead was not meant as its answer,
    // and what is under way is set aside until it closes.
    UnderWay box_opens();
    // Once it stands painted, whatever was typed before, still on its way or not, goes, and so does what is typed in
    // its first moment.
    void box_stands();
    void box_closed(UnderWay under_way);

private:
    bool is_deaf_to(std::uint32_t typed) const;
    // Whether an Esc typed then, behind keys kept or not, is for what is under way, a wait or not, which may be
    // nothing.
    bool is_for_what_is_under_way(std::uint32_t typed, bool waiting, bool behind_keys_kept) const;
    // Whether a key typed, not one of no moment, is kept.
    bool has_kept_typed() const;
    std::optional<Fate> fate_of_escape_by_its_moment(std::uint32_t typed, bool waiting) const;
    void forget_spans_before(std::uint32_t moment);
    void note_span(std::uint32_t began, std::uint32_t ended);

    std::unique_ptr<KeyClock> clock_;
    std::deque<std::unique_ptr<QKeyEvent>> type_ahead_;
    // Keys typed before this moment are dropped: the end of the first moment of the box shown last, until a key typed
    // after it comes in or the box closes past it.
    std::optional<std::uint32_t> deaf_until_;
    // When the program's work under way began; none before the first, the program's start.
    std::optional<std::uint32_t> work_began_;
    // When the outermost statement under way began, and whether it, or one inside it, heard Esc and was waited for.
    std::uint32_t statement_began_ = 0;
    bool statement_waited_ = false;
    // Of the statements under way, the outermost first; whether each hears Esc.
    std::vector<bool> statements_;
    // When the message that stands, of a wait or of a statement, first stood.
    std::optional<std::uint32_t> message_told_;
    // The moments in which an Esc typed was meant for what ran then, and came too late once it is over: each statement
    // waited for that heard it, each wait's message from the moment it began to go to the first moment after; of those
    // that a key still on its way may have been typed during: none typed after it has come in since.
    std::deque<std::pair<std::uint32_t, std::uint32_t>> spans_;
    // Typed during a statement or a wait that hears it, until it is heard.
    bool escape_heard_ = false;
};

}  // namespace qev
