#include "platform/tables/engine/sqlite_descriptions.h"

#include <cerrno>
#include <cstdarg>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <pthread.h>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace qev::engine {
namespace {

struct FileKey {
    dev_t device;
    ino_t inode;
    auto operator<=>(const FileKey&) const = default;
};

// SQLite's descriptors that have locked, each with its file, and the engine's own description of each such file.
class Descriptions {
public:
    // F_GETLK or F_SETLK, on the file of SQLite's `descriptor`, through the engine's description of that file. As
    // fcntl answers, errno included.
    int lock(int descriptor, int command, struct flock& asked) {
        int result = -1, error = 0;
        {
            const std::lock_guard guard{mutex_};
            const int own = own_for(descriptor);
            if (own >= 0) {
                struct flock range {};  // an open file description lock wants no process
                range.l_type = asked.l_type;
                range.l_whence = asked.l_whence;
                range.l_start = asked.l_start;
                range.l_len = asked.l_len;
                result = ::fcntl(own, command == F_GETLK ? F_OFD_GETLK : F_OFD_SETLK, &range);
                if (result == 0 && command == F_GETLK) {
                    asked.l_type = range.l_type;
                    asked.l_whence = range.l_whence;
                    asked.l_start = range.l_start;
                    asked.l_len = range.l_len;
                    asked.l_pid = range.l_pid;
                }
            }
            error = errno;
        }
        errno = error;
        return result;
    }

    // Before SQLite closes `descriptor`: once the last of its file's has gone, so does the engine's description, and
    // with it only what SQLite meant to let go by closing, since it closes no descriptor of a file whose locks it
    // keeps.
    void closing(int descriptor) noexcept {
        const std::lock_guard guard{mutex_};
        const auto found = files_.find(descriptor);
        if (found == files_.end()) return;
        const auto own = own_.find(found->second);
        files_.erase(found);
        if (--own->second.users > 0) return;
        ::close(own->second.descriptor);
        own_.erase(own);
    }

    // The child of a fork holds no lock of its parent's: it closes its copies of the descriptions, which the parent
    // keeps. The lock is taken before the fork, so that the child finds the tables whole.
    void before_fork() { mutex_.lock(); }
    void after_fork_in_parent() { mutex_.unlock(); }
    void after_fork_in_child() {
        for (const auto& [file, own] : own_) ::close(own.descriptor);
        own_.clear();
        files_.clear();
        mutex_.unlock();
    }

private:
    struct Own {
        int descriptor;
        int users;  // SQLite's descriptors of the file that have locked
    };

    // The engine's description of the file of `descriptor`, opened at its first lock; -1 with errno set when it
    // cannot be. A description of the same file, not a copy of the descriptor: through /proc, as the file is now,
    // whatever its name, for writing when the user may, so that it can hold a lock for writing.
    int own_for(int descriptor) {
        if (const auto found = files_.find(descriptor); found != files_.end()) return own_.at(found->second).descriptor;
        struct stat status {};
        if (::fstat(descriptor, &status) != 0) return -1;
        const FileKey file{status.st_dev, status.st_ino};
        auto own = own_.find(file);
        if (own == own_.end()) {
            const std::string path = "/proc/self/fd/" + std::to_string(descriptor);
            int opened = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
            if (opened < 0) opened = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
            if (opened < 0) return -1;
            own = own_.emplace(file, Own{opened, 0}).first;
        }
        ++own->second.users;
        files_.emplace(descriptor, file);
        return own->second.descriptor;
    }

    std::mutex mutex_;
    std::map<int, FileKey> files_;
    std::map<FileKey, Own> own_;
};

Descriptions& descriptions() {
    static Descriptions* const made = new Descriptions;  // never destroyed: SQLite may close files as the process ends
    static const bool handled = pthread_atfork([] { made->before_fork(); }, [] { made->after_fork_in_parent(); },
                                               [] { made->after_fork_in_child(); }) == 0;
    static_cast<void>(handled);
    return *made;
}

// In place of SQLite's fcntl. The build of SQLite that the program uses never waits for a lock in fcntl (F_SETLKW):
// open_sqlite refuses one that would.
int control(int descriptor, int command, ...) {
    va_list arguments;
    va_start(arguments, command);
    void* const argument = va_arg(arguments, void*);  // as the C library reads it, whatever the command
    va_end(arguments);
    if (command == F_GETLK || command == F_SETLK)
        return descriptions().lock(descriptor, command, *static_cast<struct flock*>(argument));
    return ::fcntl(descriptor, command, argument);
}

// In place of SQLite's close.
int close_file(int descriptor) {
    descriptions().closing(descriptor);
    return ::close(descriptor);
}

}  // namespace

bool hold_sqlite_locks_on_own_descriptions() {
    static const bool held = [] {
        descriptions();
        sqlite3_vfs* const files = sqlite3_vfs_find(nullptr);
        if (!files || files->iVersion < 3 || !files->xSetSystemCall) return false;
        return files->xSetSystemCall(files, "fcntl", reinterpret_cast<sqlite3_syscall_ptr>(&control)) == SQLITE_OK &&
               files->xSetSystemCall(files, "close", reinterpret_cast<sqlite3_syscall_ptr>(&close_file)) == SQLITE_OK;
    }();
    return held;
}

bool sqlite_waits_for_its_locks(const std::function<bool(const char* option)>& compiled_with) {
    constexpr char option[] = "ENABLE_SETLK_TIMEOUT";
    return compiled_with ? compiled_with(option) : sqlite3_compileoption_used(option) != 0;
}

}  // namespace qev::engine
