/*
 * Puts a layer over SQLite's default file system that counts the writes to the company's database
 * and can stop the writing thread at one of them. hold_the_next() arms it, the next write then
 * waits in on_page(), and let_go() sends it on, as does the sqlite3_interrupt() defined here. The
 * layer and the pointer to its HeldPage are static, so one HeldPage can be at work at a time.
 */
#include "support/held_page.h"

#include <atomic>
#include <cstddef>
#include <dlfcn.h>
#include <sqlite3.h>
#include <string_view>
#include <utility>

#include "platform/core/company_files.h"

namespace qev {

// The system's own layer of files under this one: each file of this layer is followed in memory by the real one.
struct PageLayer {
    struct File {
        sqlite3_file base;
        bool company;
    };
    // The size of File rounded up to the strictest alignment, as the real file may need it: with
    // an alignment of 16, a File of 16 bytes puts it at 16, one of 24 at 32.
    static constexpr std::size_t real_at =
        (sizeof(File) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);

    static inline std::atomic<HeldPage*> holder = nullptr;
    static inline sqlite3_vfs* system = nullptr;
    static inline sqlite3_vfs layer{};

    static sqlite3_file* real(sqlite3_file* file) {
        return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + real_at);
    }

    template <auto method>
    struct Forward;
    // Matching the member pointer yields its result and arguments, so this one template makes a
    // forwarding function for any entry of the table.
    template <class Result, class... Arguments, Result (*sqlite3_io_methods::*method)(sqlite3_file*, Arguments...)>
    struct Forward<method> {
        static Result to_real(sqlite3_file* file, Arguments... arguments) {
            sqlite3_file* const under = real(file);
            return (under->pMethods->*method)(under, arguments...);
        }
    };

    static int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        // Reported before the write is passed on, so a held page has not reached the real file
        // yet.
        if (reinterpret_cast<File*>(file)->company)
            if (HeldPage* const held = holder.load()) held->on_page();
        return Forward<&sqlite3_io_methods::xWrite>::to_real(file, data, amount, offset);
    }

    static constexpr sqlite3_io_methods methods{
        3,
        Forward<&sqlite3_io_methods::xClose>::to_real,
        Forward<&sqlite3_io_methods::xRead>::to_real,
        write,
        Forward<&sqlite3_io_methods::xTruncate>::to_real,
        Forward<&sqlite3_io_methods::xSync>::to_real,
        Forward<&sqlite3_io_methods::xFileSize>::to_real,
        Forward<&sqlite3_io_methods::xLock>::to_real,
        Forward<&sqlite3_io_methods::xUnlock>::to_real,
        Forward<&sqlite3_io_methods::xCheckReservedLock>::to_real,
        Forward<&sqlite3_io_methods::xFileControl>::to_real,
        Forward<&sqlite3_io_methods::xSectorSize>::to_real,
        Forward<&sqlite3_io_methods::xDeviceCharacteristics>::to_real,
        Forward<&sqlite3_io_methods::xShmMap>::to_real,
        Forward<&sqlite3_io_methods::xShmLock>::to_real,
        Forward<&sqlite3_io_methods::xShmBarrier>::to_real,
        Forward<&sqlite3_io_methods::xShmUnmap>::to_real,
        Forward<&sqlite3_io_methods::xFetch>::to_real,
        Forward<&sqlite3_io_methods::xUnfetch>::to_real,
    };

    static bool is_company_file(std::string_view path) {
        const std::string_view file{company_database_file};
        // The name must be the whole last part of the path: for "a.db", "/x/a.db" passes, while
        // "/x/ba.db" and a bare "a.db" do not.
        return path.ends_with(file) && path.size() > file.size() && path[path.size() - file.size() - 1] == '/';
    }

    // SQLite closes a file whose opening failed only if it has methods.
    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out_flags) {
        auto* const own = reinterpret_cast<File*>(file);
        own->base.pMethods = nullptr;
        own->company = (flags & SQLITE_OPEN_MAIN_DB) && name && is_company_file(name);
        real(file)->pMethods = nullptr;
        const int opened = system->xOpen(system, name, real(file), flags, out_flags);
        // Goes by the real file's methods and not by the result, so a failed opening that still
        // needs closing is closed through this layer.
        if (real(file)->pMethods) own->base.pMethods = &methods;
        return opened;
    }

    // Everything but the opening of files is the system's, on the same data.
    static void install() {
        system = sqlite3_vfs_find(nullptr);
        layer = *system;
        // SQLite allocates this many bytes for each file, so it must cover both.
        layer.szOsFile = static_cast<int>(real_at) + system->szOsFile;
        layer.pNext = nullptr;
        layer.zName = "qev-held-page";
        layer.xOpen = open;
        // The 1 makes it the default for connections opened from now on; those already open keep
        // their own.
        sqlite3_vfs_register(&layer, 1);
    }
};

HeldPage::HeldPage() {
    PageLayer::install();
    PageLayer::holder.store(this);
}

HeldPage::~HeldPage() {
    PageLayer::holder.store(nullptr);
    sqlite3_vfs_unregister(&PageLayer::layer);
}

void HeldPage::hold_the_next() {
    const std::lock_guard lock{mutex_};
    to_hold_ = true;
    written_ = 0;
}

bool HeldPage::is_holding() const {
    const std::lock_guard lock{mutex_};
    return holding_;
}

void HeldPage::wait_until_holding() const {
    std::unique_lock lock{mutex_};
    changed_.wait(lock, [this] { return holding_; });
}

void HeldPage::let_go() {
    {
        const std::lock_guard lock{mutex_};
        // Clearing both also disarms a hold that no write has met yet.
        to_hold_ = holding_ = false;
    }
    changed_.notify_all();
}

int HeldPage::written() const {
    const std::lock_guard lock{mutex_};
    return written_;
}

void HeldPage::on_page() {
    std::unique_lock lock{mutex_};
    ++written_;
    // Disarms as it reads, so one write is held and later ones are just counted.
    if (!std::exchange(to_hold_, false)) return;
    holding_ = true;
    changed_.notify_all();
    // Waiting releases the mutex, without which let_go() could not get in.
    changed_.wait(lock, [this] { return !holding_; });
}

}  // namespace qev

// The engine's, passed on to the library; then the page held goes on, to see that its connection was interrupted.
extern "C" void sqlite3_interrupt(sqlite3* connection) {
    // RTLD_NEXT skips this definition and finds the library's function of the same name.
    static const auto library = reinterpret_cast<void (*)(sqlite3*)>(dlsym(RTLD_NEXT, "sqlite3_interrupt"));
    library(connection);
    if (qev::HeldPage* const held = qev::PageLayer::holder.load()) held->let_go();
}
