/*
 * Runs timers on simulated time: every() files an alarm against elapsed_, and advance() ticks
 * those that fall due, earliest first. The returned handle alone keeps its alarm alive between
 * ticks, since alarms_ holds weak pointers, so dropping the handle ends the timer.
 */
#include "support/manual_clock.h"

namespace qev {

using std::chrono::milliseconds;

struct ManualClock::Alarm {
    milliseconds period;
    milliseconds due;
    std::function<void()> tick;
};

std::unique_ptr<Timer> ManualClock::every(milliseconds period, std::function<void()> tick) {
    struct Handle final : Timer {
        std::shared_ptr<Alarm> alarm;
        // A tick in progress keeps the alarm alive, so it is silenced as well as released.
        ~Handle() override { alarm->due = milliseconds::max(); }
    };
    auto handle = std::make_unique<Handle>();
    handle->alarm = std::make_shared<Alarm>(period, elapsed_ + period, std::move(tick));
    alarms_.push_back(handle->alarm);
    return handle;
}

void ManualClock::advance(milliseconds span) {
    const milliseconds end = elapsed_ + span;
    while (const auto alarm = first_due_by(end)) {
        move_to(alarm->due);
        // Moved on before the tick, because a tick may drop its own handle, which sets due to the
        // maximum; adding the period after that would overflow.
        alarm->due += alarm->period;
        alarm->tick();
    }
    move_to(end);
}

std::shared_ptr<ManualClock::Alarm> ManualClock::first_due_by(milliseconds limit) const {
    std::shared_ptr<Alarm> first;
    for (const auto& candidate : alarms_) {
        const auto alarm = candidate.lock();
        // The strict comparison lets the alarm registered first win a tie.
        if (alarm && alarm->due <= limit && (!first || alarm->due < first->due)) first = alarm;
    }
    return first;
}

void ManualClock::move_to(milliseconds elapsed) {
    if (elapsed <= elapsed_) return;  // a tick advanced the clock further
    now_ = now_ + (elapsed - elapsed_);
    elapsed_ = elapsed;
}

}  // namespace qev
