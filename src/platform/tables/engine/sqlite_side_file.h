// A side file of a SQLite company, qev.locks or qev.turn, as the workstations share it: bytes that each locks, and the
// names that each writes there for those who wait for it.
//
// Each lock belongs to the open file description, not to the process, and dies with it: no other opening of the file
// lets it go, and a workstation killed holds nothing. A side file is opened late, so that a folder without write
// permission can still be read, and taken as it is found only when it is a plain file: never through a link, which
// would have this program write wherever it leads, and never waiting for a pipe.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <sys/types.h>
#include <utility>

#include "platform/core/text.h"

namespace qev::engine {

class RangeLocks {
public:
    // `opened` is told the descriptor once the file is opened, before any lock is taken through it.
    RangeLocks(const Text& path, const Text& what, std::function<void(int descriptor)> opened = {})
        : path_{path}, what_{what}, opened_{std::move(opened)} {}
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
    std::function<void(int descriptor)> opened_;
    int descriptor_ = -1;
};

// A workstation's name as a side file keeps it: a length, then the name in UTF-8, which a workstation's ten characters
// always leave room for.
struct NameRecord {
    static constexpr int size = 32;

    static NameRecord of(const Text& name);
    // Whatever the bytes, a name of the record's length at most.
    Text name() const;

    std::array<char, size> bytes{};
};
static_assert(sizeof(NameRecord) == NameRecord::size);

}  // namespace qev::engine
