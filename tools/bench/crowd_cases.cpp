// An office at full load: many workstations posting at once, each a process of its own, through the posting service.
#include <algorithm>
#include <iostream>
#include <thread>
#include <unistd.h>

#include <QByteArrayList>

#include "accounting/journal/posting.h"
#include "large_book.h"

namespace qev::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int workstations = 25;
constexpr std::chrono::seconds span{30};
// Enough for every workstation to have opened its tables first.
constexpr std::chrono::seconds warning{3};
constexpr char case_name[] = "workstations posting at once";

// When the members begin, on the clock that every process of this machine shares.
Clock::time_point start_of_crowd() {
    const QByteArray start = qgetenv("QEV_BENCH_CROWD_START");
    require(!start.isEmpty(), "A member of a crowd needs its start");
    return Clock::time_point{Clock::duration{start.toLongLong()}};
}

// Posts from the start to the end of the span, and prints how long each posting took, in seconds, one a line.
void post_through_the_span(Trial& trial) {
    const std::vector<Entry> entries = large_book::some_entries(200, static_cast<unsigned>(getpid()));
    const Clock::time_point start = start_of_crowd(), end = start + span;
    std::this_thread::sleep_until(start);
    for (std::size_t next = 0; Clock::now() < end; ++next)
        std::cout << timed([&] { add_entry(trial.ws.db, entries[next % entries.size()]); }).count() << '\n';
}

double percentile(const std::vector<double>& sorted, double fraction) {
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(sorted.size())))];
}

Figures postings_of(const Trial& trial, int count) {
    qputenv("QEV_BENCH_CROWD_START",
            QByteArray::number(static_cast<qint64>((Clock::now() + warning).time_since_epoch().count())));
    std::vector<double> times;
    for (const QByteArray& printed : trial.crowd(case_name, count))
        for (const QByteArray& line : printed.split('\n'))
            if (!line.isEmpty()) times.push_back(line.toDouble());
    require(!times.empty(), "Nothing was posted");
    std::ranges::sort(times);
    return {{"entries a second", static_cast<double>(times.size()) / static_cast<double>(span.count())},
            {"posting p50 (s)", percentile(times, 0.5)},
            {"posting p99 (s)", percentile(times, 0.99)},
            {"longest posting (s)", times.back()}};
}

const Cases cases{{
    .name = case_name,
    .writes = true,
    .figures = [](Trial& trial) { return postings_of(trial, workstations); },
    .alone = [](Trial& trial) { return postings_of(trial, 1); },
    .member = post_through_the_span,
}};

}  // namespace
}  // namespace qev::bench
