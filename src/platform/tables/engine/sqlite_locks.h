// The record locks, the writers' line and the long readings of a SQLite company: byte-range locks on its side files,
// qev.locks and qev.turn.
//
// Each lock belongs to the open file description, not to the process, and dies with it: no other opening of the file
// lets it go, and a workstation killed holds nothing. A side file is opened late, so that a folder without write
// permission can still be read, and taken as it is found only when it is a plain file: never through a link, which
// would have this program write wherever it leads, and never waiting for a pipe.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>

#include "platform/tables/engine/locks.h"

namespace qev::engine {

class RangeLocks {
public:
    RangeLocks(const Text& path, const Text& what) : path_{path}, what_{what} {}
    RangeLocks(const RangeLocks&) = delete;
    RangeLocks& operator=(const RangeLocks&) = delete;
    ~RangeLocks();

    // Takes, changes or lets go (F_UNLCK) the lock of `count` bytes from `at`. Answers false, with errno set, when
    // another open file holds them, or when the system refuses.
    bool set(short type, off_t at, off_t count = 1);
    static bool is_held(int error);

    // Whether no other open file holds any of the bytes: the locks of this one never stand in its own way.
    bool is_free(off_t at, off_t count = 1) { return !held_within(at, count); }
    // The first byte of a lock that another open file holds among them, any one if there are several.
    std::optional<off_t> held_within(off_t at, off_t count);

    int descriptor();

    // For errno. A limit on the size of files is as a full disk; a link, a folder or a pipe in the file's place is
    // said by name, being no matter of permissions.
    [[noreturn]] void fail() const;

private:
    Text path_;
    Text what_;
    int descriptor_ = -1;
};

// A lock is a byte of an empty file. Above the bytes of the locks lie their lines, one for each 32 bits of a lock's id,
// so that two locks whose bits are alike share one, which only has the one wait behind the other. A line is a door,
// its first byte, and numbered places after it. Behind the door a workstation takes the place one past the highest
// held, or the first when none is, as a line with nobody in it starts again.
class FileLockBoard final : public LockBoard {
public:
    explicit FileLockBoard(const Text& path);

    bool change(LockId id, LockMode from, LockMode to) override;
    bool held_elsewhere(LockId id) override;
    // The system lets go of a process's locks as it dies.
    std::chrono::milliseconds lingering() const override { return {}; }

    bool join_line(LockId id) override;
    bool is_first_in_line() override;
    void leave_line() noexcept override;

private:
    struct Place {
        off_t door;
        off_t number;
    };
    static constexpr off_t lines = off_t{1} << 62, most_places = off_t{1} << 20;
    static off_t door_of(LockId id) { return lines + (static_cast<off_t>(id & 0xFFFF'FFFF) << 20); }
    // Whether a place below `before` is held in the line behind `door`.
    bool is_waited_for(off_t door, off_t before);

    RangeLocks file_;
    std::optional<Place> place_;
};

// The writers' line. Behind a door, the first byte, each writer takes the next number, written at the start of the
// file, and holds the byte of that number among the places; its turn comes once no lower place is held. A writer
// killed in line or in its turn holds up nobody, since its locks die with it. Whatever number is found, a line
// without anybody in it starts again from 0, so the number never runs past the places. Behind the door each also
// writes its name where its number says, so that those behind it can be told whom they wait for.
class FileWritersTurn final : public WritersTurn {
public:
    explicit FileWritersTurn(const Text& path);

    bool join() override;
    int ahead() override;
    void leave() noexcept override;
    // In the line or in the turn.
    bool is_in_line() const { return in_line_; }
    const Text& name() const { return name_text_; }
    // A length, then the name in UTF-8, which a workstation's ten characters always leave room for.
    void set_name(const Text& name) override;
    // The lowest place held ahead of this one; a lock that the system finds among several may be any of them.
    Text whose_turn() override;

private:
    static constexpr off_t door = 0, places = off_t{1} << 20;
    // Far more than the writers of any office.
    static constexpr std::uint64_t most_places = std::uint64_t{1} << 20;
    // The names, after the number: one for each place, those a multiple of `names` apart sharing it, as no office
    // ever has that many writers in line.
    static constexpr int name_size = 32;
    static constexpr std::uint64_t names = 4096;
    static off_t name_at(std::uint64_t place) {
        return static_cast<off_t>(sizeof(std::uint64_t) + place % names * name_size);
    }

    RangeLocks file_;
    std::uint64_t place_ = 0;
    bool in_line_ = false;
    std::string name_ = std::string(name_size, '\0');
    Text name_text_;
};

// Who reads through the log, beside the writers' line in qev.turn, so that a report can tell its clerk whom it waits
// for. Each workstation that reads holds a byte of its own among the readers' until it closes, and keeps in that
// byte's record its name and when its present reading began, or 0 while it reads nothing. The moments are of the
// machine's steady clock, which every process of the machine shares. A workstation killed holds its byte no longer,
// and whatever its record says is nobody's.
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

private:
    static constexpr off_t bytes = off_t{2} << 20, records = off_t{256} << 10;
    static constexpr std::uint64_t most_readers = 4096;
    static constexpr int name_size = 32;
    static constexpr int record_size = name_size + sizeof(std::int64_t);
    static off_t record_at(std::uint64_t slot) { return records + static_cast<off_t>(slot) * record_size; }

    RangeLocks file_;
    std::optional<std::uint64_t> slot_;
};

}  // namespace qev::engine
