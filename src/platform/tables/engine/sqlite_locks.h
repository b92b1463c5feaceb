// The record locks and the writers' line of a SQLite company: byte-range locks on its side files, qev.locks and
// qev.turn (sqlite_side_file.h).
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <sys/types.h>

#include "platform/tables/engine/locks.h"
#include "platform/tables/engine/sqlite_held_files.h"
#include "platform/tables/engine/sqlite_side_file.h"

namespace qev::engine {

// A lock is a byte of an empty file. Above the bytes of the locks lie their lines, one for each 32 bits of a lock's id,
// so that two locks whose bits are alike share one, which only has the one wait behind the other. A line is a door,
// its first byte, and numbered places after it. Behind the door a workstation takes the place one past the highest
// held, or the first when none is, as a line with nobody in it starts again. A lock is taken, and looked for, only
// while the company's files are those that the workstation holds (`held`, where given).
class FileLockBoard final : public LockBoard {
public:
    explicit FileLockBoard(const Text& path, std::shared_ptr<HeldFiles> held = {});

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
    void require_held_files() const {
        if (held_) held_->require_unchanged();
    }

    std::shared_ptr<HeldFiles> held_;
    RangeLocks file_;
    std::optional<Place> place_;
};

// The writers' line. Behind a door, the first byte, each writer takes the next number, written at the start of the
// file, and holds the byte of that number among the places; its turn comes once no lower place is held. A writer
// killed in line or in its turn holds up nobody, since its locks die with it. Whatever number is found, a line
// without anybody in it starts again from 0, so the number never runs past the places. Behind the door each also
// writes its name where its number says, so that those behind it can be told whom they wait for. A writer joins the
// line only while the company's files are those that it holds (`held`, where given).
class FileWritersTurn final : public WritersTurn {
public:
    explicit FileWritersTurn(const Text& path, std::shared_ptr<HeldFiles> held = {});

    bool join() override;
    int ahead() override;
    void leave() noexcept override;
    // In the line or in the turn.
    bool is_in_line() const { return in_line_; }
    const Text& name() const { return name_text_; }
    void set_name(const Text& name) override;
    // The lowest place held ahead of this one; a lock that the system finds among several may be any of them.
    Text whose_turn() override;

private:
    static constexpr off_t door = 0, places = off_t{1} << 20;
    // Far more than the writers of any office.
    static constexpr std::uint64_t most_places = std::uint64_t{1} << 20;
    // The names, after the number: one for each place, those a multiple of `names` apart sharing it, as no office
    // ever has that many writers in line.
    static constexpr std::uint64_t names = 4096;
    static off_t name_at(std::uint64_t place) {
        return static_cast<off_t>(sizeof(std::uint64_t) + place % names * NameRecord::size);
    }

    std::shared_ptr<HeldFiles> held_;
    RangeLocks file_;
    std::uint64_t place_ = 0;
    bool in_line_ = false;
    NameRecord name_;
    Text name_text_;
};

}  // namespace qev::engine
