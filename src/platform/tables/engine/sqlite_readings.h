// Who reads through the log of a SQLite company, told in qev.turn beside the writers' line, so that a report can tell
// its clerk whom it waits for.
//
// Each workstation that reads holds a byte of its own among the readers' until it closes, and keeps in that byte's
// record its name and when its present reading began, or 0 while it reads nothing. The moments are of the machine's
// steady clock, which every process of the machine shares. A workstation killed holds its byte no longer, and whatever
// its record says is nobody's.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sys/types.h>

#include "platform/tables/engine/sqlite_side_file.h"

namespace qev::engine {

class FileReadings {
public:
    using Moment = std::chrono::steady_clock::time_point;
    struct Reading {
        Text name;
        Moment since;
        std::uint64_t slot;
    };

    explicit FileReadings(const Text& path);

    void begin(const Text& name) noexcept;
    void end() noexcept;
    // Of the other workstations' readings under way, the one that began first: the one that keeps the most of the log
    // from being copied.
    std::optional<Reading> oldest();
    // The name of another workstation that has the company open, any one of them; blank when none has read yet.
    Text another_open();

private:
    static constexpr off_t bytes = off_t{2} << 20, records = off_t{256} << 10;
    static constexpr std::uint64_t most_readers = 4096;
    // A reader's record, as it lies in the file.
    struct Record {
        NameRecord name;
        std::int64_t since;
    };
    static_assert(sizeof(Record) == NameRecord::size + sizeof(std::int64_t) &&
                  offsetof(Record, since) == NameRecord::size);
    static off_t record_at(std::uint64_t slot) { return records + static_cast<off_t>(slot) * off_t{sizeof(Record)}; }

    RangeLocks file_;
    std::optional<std::uint64_t> slot_;
};

}  // namespace qev::engine
