// A clock that moves only when the test says so. It starts on Monday 16/03/2026 at 10:00.
#pragma once

#include <vector>

#include "platform/core/clock.h"

namespace qev {

class ManualClock final : public Clock {
public:
    Moment now() const override { return now_; }
    std::unique_ptr<Timer> every(std::chrono::milliseconds period, std::function<void()> tick) override;

    // Jumps, and fires no timer.
    void set(Date date, std::chrono::milliseconds time_of_day = std::chrono::hours{10}) { now_ = {date, time_of_day}; }
    // Fires the timers that fall due on the way, each at its own time.
    void advance(std::chrono::milliseconds span);

private:
    struct Alarm;

    std::shared_ptr<Alarm> first_due_by(std::chrono::milliseconds limit) const;
    void move_to(std::chrono::milliseconds elapsed);

    Moment now_{date_from_ymd(2026, 3, 16), std::chrono::hours{10}};
    std::chrono::milliseconds elapsed_{};
    std::vector<std::weak_ptr<Alarm>> alarms_;
};

}  // namespace qev
