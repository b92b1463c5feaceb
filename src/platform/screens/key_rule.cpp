#include "platform/screens/key_rule.h"

#include <algorithm>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qwindowsysteminterface.h>

namespace qev {
namespace {

// The first moment of a box, in which nobody has read it yet: a key typed then was meant for what came before.
constexpr std::uint32_t first_moment_ms = 250;

// Of the spans that a key on its way may have been typed during, no more are told apart: beyond, the two oldest are
// taken as one, and a key typed between them, on its way since, as typed during one.
constexpr std::size_t spans_told_apart = 64;

// On a clock that wraps, as the X server's does every 49 days.
bool is_before(std::uint32_t moment, std::uint32_t other) {
    return static_cast<std::int32_t>(moment - other) < 0;
}

bool is_within(std::uint32_t moment, const std::pair<std::uint32_t, std::uint32_t>& span) {
    return !is_before(moment, span.first) && is_before(moment, span.second);
}

// The X server stamps each key with its own clock. It tells the time at the end of a round trip, after every event that
// came before; between two, the desktop tells it by its own clock, set by the last.
class ServerClock final : public KeyClock {
public:
    explicit ServerClock(QScreen* screen) : screen_{screen} {
        since_.start();
        catch_up();
    }

    std::uint32_t now() override { return local() + offset_; }
    std::uint32_t catch_up() override {
        const std::uint32_t now = server_time();
        offset_ = now - local();
        return now;
    }
    std::optional<std::uint32_t> typed_at(const QKeyEvent& key) const override {
        if (!key.spontaneous() || key.timestamp() == 0) return std::nullopt;
        return static_cast<std::uint32_t>(key.timestamp());
    }

private:
    std::uint32_t local() const { return static_cast<std::uint32_t>(since_.elapsed()); }
    std::uint32_t server_time() const {
        void* const value =
            QGuiApplication::platformNativeInterface()->nativeResourceForScreen("gettimestamp", screen_);
        return static_cast<std::uint32_t>(reinterpret_cast<quintptr>(value));
    }

    QScreen* screen_;
    QElapsedTimer since_;
    std::uint32_t offset_ = 0;
};

// Where the window system tells no time, a key is taken as typed when it comes in, and whatever has come before now is
// in the queue already.
class ArrivalClock final : public KeyClock {
public:
    ArrivalClock() { since_.start(); }

    std::uint32_t now() override { return static_cast<std::uint32_t>(since_.elapsed()); }
    std::uint32_t catch_up() override { return now(); }
    std::optional<std::uint32_t> typed_at(const QKeyEvent& key) const override {
        if (!key.spontaneous()) return std::nullopt;
        return static_cast<std::uint32_t>(since_.elapsed());
    }

private:
    QElapsedTimer since_;
};

}  // namespace

std::unique_ptr<KeyClock> clock_of_window_system(QScreen* screen) {
    if (QGuiApplication::platformName() == "xcb") return std::make_unique<ServerClock>(screen);
    return std::make_unique<ArrivalClock>();
}

// The keys come in the order typed: once one typed after the box's first moment is in, none typed before can follow.
bool KeyRule::is_deaf_to(std::uint32_t typed) const {
    return deaf_until_ && is_before(typed, *deaf_until_);
}

// A clerk who saw the message pressed Esc to stop what it tells of. One who saw nothing, in a wait's silent while, or
// typed ahead of the program, keys that it is still to read, and then Esc, meant it for the screens that read them,
// though the program began its work in the meantime.
bool KeyRule::is_for_what_is_under_way(std::uint32_t typed, bool waiting, bool behind_keys_kept) const {
    if (message_told_ && !is_before(typed, *message_told_)) return true;
    if (waiting || behind_keys_kept) return false;
    if (!statements_.empty()) return !is_before(typed, statement_began_);
    return !work_began_ || !is_before(typed, *work_began_);
}

bool KeyRule::has_kept_typed() const {
    return std::ranges::any_of(
        type_ahead_, [this](const std::unique_ptr<QKeyEvent>& key) { return clock_->typed_at(*key).has_value(); });
}

// An Esc typed during a span, and read once it is over, came too late to stop what ran then, unless a wait under way
// hears it; one read while a statement or a wait is under way and not for it is the screen's, as if read then.
std::optional<KeyRule::Fate> KeyRule::fate_of_escape_by_its_moment(std::uint32_t typed, bool waiting) const {
    const auto during = [typed](const auto& span) { return is_within(typed, span); };
    // Behind keys still to be read it was typed ahead, whenever it came in.
    if (!waiting && std::ranges::any_of(spans_, during) && !has_kept_typed()) return Fate::dropped;
    if ((!statements_.empty() || waiting) && !is_for_what_is_under_way(typed, waiting, has_kept_typed()))
        return Fate::kept;
    return std::nullopt;
}

KeyRule::Fate KeyRule::fate_of(const QKeyEvent& key, bool listening, bool waiting) const {
    if (const std::optional<std::uint32_t> typed = clock_->typed_at(key)) {
        if (is_deaf_to(*typed)) return Fate::dropped;
        if (key.key() == Qt::Key_Escape) {
            if (const std::optional<Fate> fate = fate_of_escape_by_its_moment(*typed, waiting)) return *fate;
        }
    }
    if (!statements_.empty() || waiting) {
        return key.key() == Qt::Key_Escape && (waiting || statements_.back()) ? Fate::stops : Fate::kept;
    }
    // A key kept and handed on is no longer spontaneous; one from the window system waits behind those kept.
    if (!listening || (!type_ahead_.empty() && key.spontaneous())) return Fate::kept;
    return Fate::screen;
}

void KeyRule::came_in(const QKeyEvent& key) {
    const std::optional<std::uint32_t> typed = clock_->typed_at(key);
    if (!typed) return;
    if (deaf_until_ && !is_before(*typed, *deaf_until_)) deaf_until_.reset();
    forget_spans_before(*typed);
}

// Nothing typed during the spans that ended by `moment` can come in after it.
void KeyRule::forget_spans_before(std::uint32_t moment) {
    while (!spans_.empty() && !is_before(moment, spans_.front().second)) spans_.pop_front();
}

void KeyRule::note_span(std::uint32_t began, std::uint32_t ended) {
    spans_.emplace_back(began, ended);
    if (spans_.size() > spans_told_apart) {
        spans_[1].first = spans_[0].first;
        spans_.pop_front();
    }
}

void KeyRule::keep(const QKeyEvent& key) {
    type_ahead_.emplace_back(key.clone());
}

void KeyRule::hear_escape() {
    type_ahead_.clear();
    escape_heard_ = true;
}

// Esc takes with it the keys typed before it, which were meant for what it stops; those typed after it are kept. One
// kept that was typed ahead of what is under way was not meant for it, and stays in its place.
bool KeyRule::take_escape(bool waiting, bool typed_ahead_too) {
    bool behind_keys_kept = false;
    const auto escape = std::ranges::find_if(type_ahead_, [&](const std::unique_ptr<QKeyEvent>& key) {
        const std::optional<std::uint32_t> typed = clock_->typed_at(*key);
        if (key->key() == Qt::Key_Escape &&
            (!typed || typed_ahead_too || is_for_what_is_under_way(*typed, waiting, behind_keys_kept)))
            return true;
        behind_keys_kept = behind_keys_kept || typed;
        return false;
    });
    if (escape == type_ahead_.end()) return std::exchange(escape_heard_, false);
    type_ahead_.erase(type_ahead_.begin(), escape + 1);
    return true;
}

void KeyRule::replay_next(QWidget& focus) {
    const std::unique_ptr<QKeyEvent> key = std::move(type_ahead_.front());
    type_ahead_.pop_front();
    // The toolkit offers a key that it did not read from the window system to the shortcuts before the focus.
    QApplication::sendEvent(&focus, key.get());
}

void KeyRule::work_began() {
    work_began_ = clock_->now();
}

void KeyRule::begin_statement(bool hears_escape) {
    if (statements_.empty()) statement_began_ = clock_->now();
    statements_.push_back(hears_escape);
}

void KeyRule::end_statement(bool waited_for, bool working, bool waiting) {
    if (waited_for && statements_.back()) {
        statement_waited_ = true;
        if (working) QWindowSystemInterface::flushWindowSystemEvents();
    }
    statements_.pop_back();
    if (!statements_.empty()) return;
    // Behind keys typed ahead and still to be read, whatever is still on its way was typed ahead too.
    if (std::exchange(statement_waited_, false) && !has_kept_typed()) note_span(statement_began_, clock_->now());
    if (!waiting) escape_heard_ = false;
}

// An Esc heard outside any statement was the wait's.
void KeyRule::end_wait() {
    if (statements_.empty()) escape_heard_ = false;
}

bool KeyRule::read_typed() {
    const std::uint32_t caught_up = clock_->catch_up();
    QApplication::processEvents();
    forget_spans_before(caught_up);
    return escape_heard_;
}

// The clerk who saw the message and pressed Esc as it went cannot have seen it go: an Esc typed in the first moment
// after it stood painted gone was meant for the wait, or for the store that it let go on, and comes too late for
// either.
void KeyRule::message_went(std::uint32_t went) {
    message_told_.reset();
    note_span(went, clock_->now() + first_moment_ms);
}

void KeyRule::message_told() {
    if (!message_told_) message_told_ = clock_->now();
}

KeyRule::UnderWay KeyRule::box_opens() {
    type_ahead_.clear();
    return {std::exchange(statements_, {}), std::exchange(message_told_, std::nullopt)};
}

void KeyRule::box_stands() {
    deaf_until_ = clock_->catch_up() + first_moment_ms;
    QApplication::processEvents();
    type_ahead_.clear();
    spans_.clear();
}

void KeyRule::box_closed(UnderWay under_way) {
    // Whatever was typed before its answer has come in by then.
    if (deaf_until_ && !is_before(clock_->now(), *deaf_until_)) deaf_until_.reset();
    statements_ = std::move(under_way.statements);
    message_told_ = under_way.message_told;
}

}  // namespace qev
