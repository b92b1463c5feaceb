/*
 * Reads the local wall clock, adds durations to a moment and runs callbacks on a Qt timer, which
 * ticks only while its thread runs an event loop.
 */
#include "platform/core/clock.h"

#include <QDateTime>
#include <QTimer>

namespace qev {
namespace {

class EventLoopTimer final : public Timer {
public:
    EventLoopTimer(std::chrono::milliseconds period, std::function<void()> tick) {
        QObject::connect(&timer_, &QTimer::timeout, std::move(tick));
        timer_.start(period);
    }

private:
    QTimer timer_;
};

}  // namespace

Moment Moment::operator+(std::chrono::milliseconds later) const {
    const auto since_midnight = time_of_day + later;
    // Floor, not truncation, keeps the time within one day in both directions: 23:30 plus an hour
    // is day +1 at 00:30, and 00:10 minus 20 minutes is day -1 at 23:50.
    const auto days = std::chrono::floor<std::chrono::days>(since_midnight);
    return {date + static_cast<int>(days.count()), since_midnight - days};
}

Text Moment::time_text() const {
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(time_of_day.count())).toString(Qt::ISODate);
}

Moment SystemClock::now() const {
    const QDateTime local = QDateTime::currentDateTime();
    const QDate day = local.date();
    return {date_from_ymd(day.year(), day.month(), day.day()),
            std::chrono::milliseconds{local.time().msecsSinceStartOfDay()}};
}

std::unique_ptr<Timer> SystemClock::every(std::chrono::milliseconds period, std::function<void()> tick) {
    return std::make_unique<EventLoopTimer>(period, std::move(tick));
}

}  // namespace qev
