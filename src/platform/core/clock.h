// The time of day and the timers, behind an interface so that tests can own both.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/core/date.h"

namespace qev {

struct Moment {
    Date date;
    std::chrono::milliseconds time_of_day{};

    Moment operator+(std::chrono::milliseconds later) const;
    auto operator<=>(const Moment&) const = default;
    // hh:mm:ss
    Text time_text() const;
};

// Ticks until it is destroyed.
class Timer {
public:
    virtual ~Timer() = default;
};

class Clock {
public:
    virtual ~Clock() = default;

    virtual Moment now() const = 0;
    [[nodiscard]] virtual std::unique_ptr<Timer> every(std::chrono::milliseconds period,
                                                       std::function<void()> tick) = 0;

    Date today() const { return now().date; }
};

class SystemClock final : public Clock {
public:
    Moment now() const override;
    std::unique_ptr<Timer> every(std::chrono::milliseconds period, std::function<void()> tick) override;
};

}  // namespace qev
