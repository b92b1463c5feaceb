// The files of a SQLite company as one workstation holds them: qev.sqlite, its log and the log's index, qev.locks and
// qev.turn, each the file that the workstation opened.
//
// Somebody may delete, replace or move one of them while the workstation works: a restore done with a workstation
// still open, qev.locks deleted to clear a record. The workstation would go on through the file that it holds, which
// nobody else sees: it would commit into a log that no other reads and that vanishes with it, or hold records where
// the workstations started since never look. So before each commit, each lock and each turn to write it looks again at
// every one of them by its path; once one is no longer the file that it holds, the workstation says so, naming it,
// commits and locks nothing more, and does not copy its log into the file as it closes.
//
// A copy written over qev.sqlite, by cp or cat, goes into the same file, which keeps its device and inode: what tells
// it is the copy's mark in the header (sqlite_folder.h), which the company's file never bears while a workstation has
// it open, since the first to open it took it off; and, while cp or a shell's > has emptied the file and not yet
// written the copy's header, the header that is no longer there. Read meanwhile, the file looks damaged, and is not.
// Its log, read into the copy, would damage it or undo the restore.
#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <optional>
#include <sys/types.h>

#include "platform/core/text.h"

namespace qev::engine {

class HeldFiles {
public:
    // Of the company in `folder`. Nothing is held yet.
    explicit HeldFiles(const Text& folder);
    HeldFiles(const HeldFiles&) = delete;
    HeldFiles& operator=(const HeldFiles&) = delete;
    ~HeldFiles();

    // The database as the opening finds it, before it looks for the copy's mark (sqlite_folder.h): its header is read
    // from then on through a descriptor of its own, so that a copy written over it or put in its place after that look
    // is a change. `kept_the_mark` says what the look left: a mark kept by whoever may not write the file is no change.
    void note_database_as_found();
    void note_mark_kept(bool kept_the_mark);
    // The log and the log's index, as they are once SQLite has opened them, and the database if it was not there to
    // be found, a new company's; those that are not there are not held.
    void note_database_as_opened();
    // The side file `name`, as its `descriptor`, just opened, holds it.
    void note(const char* name, int descriptor);

    // Refuses, naming the file, once one of those held is no longer at its path; and then always.
    void require_unchanged();
    // Looks at them again by their paths, and at the database's header, and answers whether one has changed, now or
    // before.
    bool look_for_changes() noexcept;
    // Whether one was found changed, without looking again.
    bool was_found_changed() const noexcept { return changed_.load(std::memory_order_relaxed) != nullptr; }
    // What the workstation says once one has changed.
    [[noreturn]] void refuse_changed() const;

private:
    struct Identity {
        dev_t device;
        ino_t inode;
        bool operator==(const Identity&) const = default;
    };
    struct Held {
        const char* name;
        Text path;
        std::optional<Identity> identity;
    };
    static std::optional<Identity> identity_at(const Text& path);

    // qev.sqlite, its log and the log's index, which SQLite opens; then qev.locks and qev.turn.
    static constexpr std::size_t database_files = 3;
    std::mutex mutex_;
    std::array<Held, database_files + 2> files_;
    // qev.sqlite as it was noted, to read its header; whether the opening left the mark on it, and whether its
    // header has been SQLite's since it was noted.
    int database_ = -1;
    bool opened_marked_ = false;
    bool had_a_header_ = false;
    // The name of the first file found changed.
    std::atomic<const char*> changed_ = nullptr;
};

}  // namespace qev::engine
