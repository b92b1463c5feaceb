/*
 * Tells the other workstations, through a side file, which readings are under way and since when.
 * A workstation locks a byte of its own, its slot, at its first reading, and writes its name and
 * start in that slot's record. Those who look go from the held bytes to their records, so what a
 * dead process left written counts for nothing.
 */
#include "platform/tables/engine/sqlite_readings.h"

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace qev::engine {

FileReadings::FileReadings(const Text& path) : file_{path, "el archivo de turnos de escritura"} {}

// A user who may only read the folder cannot tell his readings, which nobody then waits for.
void FileReadings::begin(const Text& name) noexcept {
    try {
        if (!slot_) {
            std::uint64_t slot = 0;
            // Takes the lowest byte free; on another error, or with all held, the reading goes
            // untold and `slot_` stays empty.
            while (!file_.set(F_WRLCK, bytes + static_cast<off_t>(slot))) {
                if (!RangeLocks::is_held(errno) || ++slot == most_readers) return;
            }
            slot_ = slot;
        }
        const Record record{NameRecord::of(name), std::chrono::steady_clock::now().time_since_epoch().count()};
        [[maybe_unused]] const ssize_t written =
            ::pwrite(file_.descriptor(), &record, sizeof record, record_at(*slot_));
    } catch (...) {
    }
}

void FileReadings::end() noexcept {
    if (!slot_) return;
    const std::int64_t none = 0;
    // Only the start is zeroed: the byte stays held, and the next reading reuses it without a
    // search.
    [[maybe_unused]] const ssize_t written =
        ::pwrite(file_.descriptor(), &none, sizeof none, record_at(*slot_) + off_t{offsetof(Record, since)});
}

std::optional<FileReadings::Reading> FileReadings::oldest() {
    std::optional<Reading> oldest;
    // The system names any one held byte of a range, so the bytes on either side of it are looked at apart.
    std::vector<std::pair<off_t, off_t>> ranges{{bytes, bytes + static_cast<off_t>(most_readers)}};
    while (!ranges.empty()) {
        const auto [from, end] = ranges.back();
        ranges.pop_back();
        // An empty range is not asked about, since a length of 0 would reach to the end of the
        // file.
        const std::optional<off_t> held = from < end ? file_.held_within(from, end - from) : std::nullopt;
        if (!held) continue;
        // Of bytes 0 to 9, with 5 named, 0 to 4 and 6 to 9 are still to be searched.
        ranges.push_back({from, *held});
        ranges.push_back({*held + 1, end});
        const auto slot = static_cast<std::uint64_t>(*held - bytes);
        Record record{};
        if (::pread(file_.descriptor(), &record, sizeof record, record_at(slot)) != sizeof record) continue;
        const Moment began{Moment::duration{record.since}};
        // A start of 0 is a workstation between readings; of two equal starts the first found
        // stays.
        if (record.since == 0 || (oldest && oldest->since <= began)) continue;
        oldest = Reading{record.name.name(), began, slot};
    }
    return oldest;
}

Text FileReadings::another_open() {
    const std::optional<off_t> held = file_.held_within(bytes, static_cast<off_t>(most_readers));
    Record record{};
    if (!held || ::pread(file_.descriptor(), &record, sizeof record,
                         record_at(static_cast<std::uint64_t>(*held - bytes))) != sizeof record)
        return {};
    return record.name.name();
}

}  // namespace qev::engine
