// A moment of SQLite's own: its opening of a file by name, at which a test acts, or which it refuses.
#pragma once

#include <cerrno>
#include <functional>
#include <sqlite3.h>

#include <QFile>

#include "platform/core/text.h"

namespace qev {

// While it stands, each time SQLite opens the file at `path`, `before` runs first; when it answers false, the open
// fails as one that the system refuses. The files that are open already stay so.
class OnSqlitesOpen {
public:
    OnSqlitesOpen(const Text& path, std::function<bool()> before) {
        watched() = QFile::encodeName(path);
        action() = std::move(before);
        sqlite3_vfs* const files = sqlite3_vfs_find(nullptr);
        original() = files->xGetSystemCall(files, "open");
        files->xSetSystemCall(files, "open", reinterpret_cast<sqlite3_syscall_ptr>(&watching_open));
    }
    OnSqlitesOpen(const OnSqlitesOpen&) = delete;
    OnSqlitesOpen& operator=(const OnSqlitesOpen&) = delete;
    ~OnSqlitesOpen() {
        sqlite3_vfs* const files = sqlite3_vfs_find(nullptr);
        files->xSetSystemCall(files, "open", original());
        action() = {};
    }

private:
    static QByteArray& watched() {
        static QByteArray path;
        return path;
    }
    static std::function<bool()>& action() {
        static std::function<bool()> before;
        return before;
    }
    static sqlite3_syscall_ptr& original() {
        static sqlite3_syscall_ptr call = nullptr;
        return call;
    }
    static int watching_open(const char* path, int flags, int mode) {
        if (watched() == path && !action()()) {
            errno = EACCES;
            return -1;
        }
        return reinterpret_cast<int (*)(const char*, int, int)>(original())(path, flags, mode);
    }
};

}  // namespace qev
