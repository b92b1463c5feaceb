// A moment of SQLite's own: its opening of a file by name, at which a test acts, or which it refuses.
#pragma once

#include <atomic>
#include <cerrno>
#include <functional>
#include <memory>
#include <mutex>
#include <sqlite3.h>

#include <QFile>

#include "platform/core/text.h"

namespace qev {

// While it stands, each time SQLite opens the file at `path`, `before` runs first; when it answers false, the open
// fails as one that the system refuses. The files that are open already stay so. SQLite opens files on the log's
// copier thread too, which may still be opening as the watch ends: each open takes the watch as it then stands.
class OnSqlitesOpen {
public:
    OnSqlitesOpen(const Text& path, std::function<bool()> before) {
        sqlite3_vfs* const files = sqlite3_vfs_find(nullptr);
        original().store(files->xGetSystemCall(files, "open"));
        {
            const std::lock_guard lock{guard()};
            current() = std::make_shared<const Watch>(Watch{QFile::encodeName(path), std::move(before)});
        }
        files->xSetSystemCall(files, "open", reinterpret_cast<sqlite3_syscall_ptr>(&watching_open));
    }
    OnSqlitesOpen(const OnSqlitesOpen&) = delete;
    OnSqlitesOpen& operator=(const OnSqlitesOpen&) = delete;
    ~OnSqlitesOpen() {
        sqlite3_vfs* const files = sqlite3_vfs_find(nullptr);
        files->xSetSystemCall(files, "open", original().load());
        const std::lock_guard lock{guard()};
        current().reset();
    }

private:
    struct Watch {
        QByteArray path;
        std::function<bool()> before;
    };

    static std::mutex& guard() {
        static std::mutex mutex;
        return mutex;
    }
    static std::shared_ptr<const Watch>& current() {
        static std::shared_ptr<const Watch> watch;
        return watch;
    }
    static std::atomic<sqlite3_syscall_ptr>& original() {
        static std::atomic<sqlite3_syscall_ptr> call = nullptr;
        return call;
    }
    static int watching_open(const char* path, int flags, int mode) {
        std::shared_ptr<const Watch> watch;
        {
            const std::lock_guard lock{guard()};
            watch = current();
        }
        if (watch && watch->path == path && !watch->before()) {
            errno = EACCES;
            return -1;
        }
        return reinterpret_cast<int (*)(const char*, int, int)>(original().load())(path, flags, mode);
    }
};

}  // namespace qev
